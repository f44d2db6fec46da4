// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/Controls.h"

#include "platform/Announcements.h"
#include "platform/Forms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>

namespace {

// Sees the text fields' input and lets the cursors blink again after it; its
// timer, the application's CursorBlinkTimer, ends the blinking.
class CursorBlinkRest : public QObject {
public:
    explicit CursorBlinkRest(QObject* parent) : QObject(parent), blinkTime_(QGuiApplication::styleHints()->cursorFlashTime())
    {
        timer.Interval = 5000;
        timer.Enabled = false;
        timer.OnTimer = [this](TObject*) {
            QGuiApplication::styleHints()->setCursorFlashTime(0);
            timer.Enabled = false;
        };
    }

    static CursorBlinkRest& Instance()
    {
        static QPointer<CursorBlinkRest> rest;
        if (!rest)
            rest = new CursorBlinkRest(qApp);
        return *rest;
    }

    TTimer timer{this, "CursorBlinkTimer"};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
            // Before the field sees the event, so that a field taking the focus
            // starts its cursor blinking at the restored pace.
            QGuiApplication::styleHints()->setCursorFlashTime(blinkTime_);
            timer.Enabled = false;
            timer.Enabled = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int blinkTime_;
};

}  // namespace

QWidget* ClientAreaOf(QWidget* parent)
{
    if (auto* form = dynamic_cast<TForm*>(parent))
        return form->ClientArea();
    return parent;
}

TEdit::TEdit(QWidget* parent, const char* name) : TControl(parent, name)
{
    installEventFilter(&CursorBlinkRest::Instance());
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    // A Tab selects the field's text, and Qt reports that selection and its caret
    // to assistive technology before it reports the focus. Orca takes the caret
    // for the focus arriving, silently, and then finds nothing new in the focus:
    // a Tab into a field went unheard. So the field takes a focus a Tab brought
    // once Qt has told the focus, one turn of the event loop later, which shows
    // just the same.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (!hasFocus())
                return;
            QFocusEvent focusIn(QEvent::FocusIn, reason);
            QLineEdit::focusInEvent(&focusIn);
        },
        Qt::QueuedConnection);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Qt still hands a disabled widget's mouse events to its event filters, so the
    // click itself checks the flag rather than rely on event delivery.
    if (isEnabled() && IsClick(*event, *this))
        Click();
}

TLabel::TLabel(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    AutoSize();
}

void TLabel::SetCaption(QString value)
{
    setText(value);
    AutoSize();
    if (live_)
        AnnounceToScreenReader(this, value);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AutoSize();
}

void TLabel::AutoSize()
{
    const QFontMetrics metrics(font());
    // An empty label keeps a sliver of width, as the designed empty labels do.
    resize(std::max(metrics.horizontalAdvance(text()), 3), metrics.height());
}

TButton::TButton(QWidget* parent, const char* name) : TControl(parent, name)
{
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held Enter presses once, not once for each repeat.
    if (!event->isAutoRepeat())
        click();
}

TRadioButton::TRadioButton(QWidget* parent, const char* name) : TControl(parent, name)
{
    setAutoExclusive(false);
    setFocusPolicy(Qt::ClickFocus);
}

void TRadioButton::nextCheckState()
{
    if (!isChecked())
        Guarded([this] { Checked = true; });
}

void TRadioButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    QList<TRadioButton*> group;
    for (QRadioButton* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (auto* button = dynamic_cast<TRadioButton*>(sibling))
            group << button;
    const qsizetype size = group.size();
    const qsizetype here = group.indexOf(this);
    for (qsizetype distance = 1; distance < size; ++distance) {
        TRadioButton* next = group[((here + step * distance) % size + size) % size];
        if (next->isEnabled() && next->isVisibleTo(parentWidget())) {
            next->setFocus(Qt::TabFocusReason);
            Guarded([next] { next->Checked = true; });
            return;
        }
    }
}

void TRadioButton::SetChecked(bool value)
{
    if (value == isChecked())
        return;
    SetCheckedSilently(value);
    if (!value)
        return;
    for (QRadioButton* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
            other->SetCheckedSilently(false);
    if (OnClick)
        OnClick(this);
}

void TRadioButton::SetCheckedSilently(bool value)
{
    setChecked(value);
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

TMemo::TMemo(QWidget* parent, const char* name) : TControl(parent, name)
{
    installEventFilter(&CursorBlinkRest::Instance());
    Lines.OnChange = [this] { setPlainText(Lines.Text()); };
}

TPanel::TPanel(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    SetBevelOuter(bvRaised);
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    bevel_ = value;
    setFrameShape(value == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(value == bvLowered ? QFrame::Sunken : QFrame::Raised);
    setLineWidth(1);
}

TImage::TImage(QWidget* parent, const char* name) : TGraphicControl(parent, name)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(QIcon value)
{
    picture_ = std::move(value);
    const QList<QSize> sizes = picture_.availableSizes();
    setPixmap(picture_.pixmap(sizes.isEmpty() ? QSize(32, 32) : sizes.first()));
}
