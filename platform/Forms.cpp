// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Forms.h"

#include "platform/WindowSystem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// The frame the windows were designed with, at 96 pixels per inch.
constexpr int kFrameBorder = 4;
constexpr int kCaptionHeight = 19;
constexpr int kMenuBarHeight = 19;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The forms disabled through Enabled, oldest first.
std::vector<QPointer<TForm>>& DisabledForms()
{
    static std::vector<QPointer<TForm>> forms;
    return forms;
}

// A window manager raises a window that is clicked, disabled or not, but keeps a
// transient window above its parent. Every enabled form that shows is therefore
// transient for the disabled form that shows (the last one disabled, should
// several show), and for nothing once none does. Qt forgets the window
// system's side each time it shows a window, so it is told again.
void KeepFormsAboveADisabledOne()
{
    std::erase_if(DisabledForms(), [](const QPointer<TForm>& form) { return !form || form->Enabled; });
    const auto disabled = std::find_if(DisabledForms().rbegin(), DisabledForms().rend(),
                                       [](const QPointer<TForm>& form) { return form->isVisible(); });
    QWindow* below = disabled != DisabledForms().rend() ? (*disabled)->windowHandle() : nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<TForm*>(widget);
        QWindow* window = widget->windowHandle();
        if (!form || !window)
            continue;
        window->setTransientParent(form->isVisible() && form->Enabled ? below : nullptr);
        if (form->isVisible())
            TellTransientParent(*window);
    }
}

std::function<bool(TForm&)>& MainFormClose()
{
    static std::function<bool(TForm&)> close;
    return close;
}

}  // namespace

void SetMainFormClose(std::function<bool(TForm& form)> closeMainForm)
{
    MainFormClose() = std::move(closeMainForm);
}

TForm::TForm(TForm* owner) : QWidget(nullptr, kWindowFlags), client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("ClientArea"));
    // The window system's word, not the widgets': Qt's own active window stays
    // behind while a disabled form lies under the one that takes the input.
    activation_ = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window && window == windowHandle())
            Fire(OnActivate, this);
    });
    if (owner)
        owner->owned_.emplace_back(this);
    SetFont(TFont{});
}

TForm::~TForm()
{
    // Destroying the window may move the focus, and the form is half gone by then.
    disconnect(activation_);
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        delete it->data();
}

std::vector<TForm*> TForm::OwnedForms() const
{
    std::vector<TForm*> forms;
    for (const QPointer<TForm>& form : owned_)
        if (form)
            forms.push_back(form);
    return forms;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    const QSize frame = DesignFrame();
    move(left, top);
    // The window system may hold a window to a larger minimum; that is its business.
    resize(std::max(1, width - frame.width()), std::max(1, height - frame.height() + MenuBarHeight()));
    // A hidden window gets its resize event only when shown; its controls need
    // their client area now.
    LayOutClientArea();
}

void TForm::SetVisible(bool value)
{
    if (creating_) {
        storedVisible_ = value;
        return;
    }
    if (value && !isVisible() && windowHandle() && !bounds_.isNull())
        PlaceFrameForShowing();
    setVisible(value);
    KeepFormsAboveADisabledOne();
}

void TForm::SetEnabled(bool value)
{
    setEnabled(value);
    if (!value) {
        std::erase(DisabledForms(), this);
        DisabledForms().emplace_back(this);
    }
    KeepFormsAboveADisabledOne();
}

// While a window is hidden its frame is gone, so Qt takes the position it is
// given for the client area's, and the window manager would put the frame a
// caption's height higher. Ask for the frame's place instead, as Qt does for a
// window's first showing.
void TForm::PlaceFrameForShowing()
{
    QWindow* window = windowHandle();
    window->resize(size());
    window->setFramePosition(bounds_.topLeft());
    // The widget must agree with its window, or showing would place the client
    // area once more.
    setGeometry(window->geometry());
}

void TForm::SetFont(TFont value)
{
    font_ = std::move(value);
    ApplyFont(*this, font_);
}

void TForm::Show()
{
    Visible = true;
    raise();
    activateWindow();
}

void TForm::SetFocus()
{
    if (!isVisible() || !isEnabled())
        //: An error box's message when the program would give the focus to a
        //: window that is disabled or not shown: a fault of the program, not
        //: of the user. The box adds a full stop.
        throw EInvalidOperation(
            QCoreApplication::translate("ErrorBox", "Deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten"));
    raise();
    activateWindow();
}

void TForm::Close()
{
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (!MainFormClose() || !MainFormClose()(*this))
        Visible = false;
}

void TForm::SetMenuBar(QMenuBar* menuBar)
{
    menuBar_ = menuBar;
    menuBar_->setParent(this);
    if (!bounds_.isNull())
        SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), bounds_.height());
    LayOutClientArea();
}

void TForm::FinishCreation()
{
    ApplyTabOrder();
    creating_ = false;
    Fire(OnCreate, this);
    if (storedVisible_) {
        setVisible(true);
        KeepFormsAboveADisabledOne();
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The form decides for itself whether and how it goes away.
    event->ignore();
    // A disabled window takes no input, its close box included.
    if (isEnabled())
        Guarded([this] { Close(); });
}

// The keys a window's controls leave to it, as every desktop's windows take them.
void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F10 && menuBar_
        && !menuBar_->actions().isEmpty()) {
        menuBar_->setActiveAction(menuBar_->actions().constFirst());
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape && CloseOnEscape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutClientArea();
    // The user dragged the frame, or the window system overruled the size asked for.
    if (event->spontaneous()) {
        const QSize frame = DesignFrame();
        bounds_.setSize(QSize(width() + frame.width(), height() - MenuBarHeight() + frame.height()));
    }
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (event->spontaneous())
        bounds_.moveTopLeft(frameGeometry().topLeft());
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsClick(*event, *this))
        Fire(OnClick, this);
}

QSize TForm::DesignFrame() const
{
    return QSize(2 * kFrameBorder, 2 * kFrameBorder + kCaptionHeight + (menuBar_ ? kMenuBarHeight : 0));
}

// The menu bar Qt draws, which takes the place of the designed one.
int TForm::MenuBarHeight() const
{
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void TForm::LayOutClientArea()
{
    const int menuHeight = MenuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

void TForm::ApplyTabOrder()
{
    std::map<QWidget*, std::vector<std::pair<int, QWidget*>>> byParent;
    for (QWidget* widget : findChildren<QWidget*>())
        if (const QVariant order = widget->property("TabOrder"); order.isValid())
            byParent[widget->parentWidget()].emplace_back(order.toInt(), widget);
    for (auto& [parent, widgets] : byParent) {
        std::stable_sort(widgets.begin(), widgets.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < widgets.size(); ++i)
            QWidget::setTabOrder(widgets[i - 1].second, widgets[i].second);
    }
}
