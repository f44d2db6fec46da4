// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Errors.h"
#include "platform/Graphics.h"
#include "platform/Property.h"
#include "platform/Types.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QMenuBar;

enum class TCloseAction { caNone, caHide };
using enum TCloseAction;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

template <class Form>
TCloseEvent Handler(Form* form, void (Form::*method)(TObject*, TCloseAction&))
{
    return [form, method](TObject* sender, TCloseAction& action) { (form->*method)(sender, action); };
}

// A top-level window, described by a derived class's constructor (its controls and
// stored properties) and finished by Create or Application->CreateForm.
//
// Bounds are the outer bounds in design pixels: Left and Top place the frame's top
// left corner, and Width and Height include the frame the forms were designed
// with (4 pixels each side, a 19-pixel caption and a 19-pixel menu bar). The client
// area therefore keeps its designed size whatever frame the window manager draws.
//
// A disabled form cannot be brought in front of the others: while one shows
// disabled, every other form that shows stays above it, so that a click on the
// disabled form never hides the form it waits for.
class TForm : public QWidget {
    QString GetCaption() const { return windowTitle(); }
    void SetCaption(QString value) { setWindowTitle(value); }
    int GetLeft() const { return bounds_.x(); }
    void SetLeft(int value) { SetBounds(value, bounds_.y(), bounds_.width(), bounds_.height()); }
    int GetTop() const { return bounds_.y(); }
    void SetTop(int value) { SetBounds(bounds_.x(), value, bounds_.width(), bounds_.height()); }
    int GetWidth() const { return bounds_.width(); }
    void SetWidth(int value) { SetBounds(bounds_.x(), bounds_.y(), value, bounds_.height()); }
    int GetHeight() const { return bounds_.height(); }
    void SetHeight(int value) { SetBounds(bounds_.x(), bounds_.y(), bounds_.width(), value); }
    bool GetVisible() const { return creating_ ? storedVisible_ : isVisible(); }
    void SetVisible(bool value);
    bool GetEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value);
    TFont GetFont() const { return font_; }
    void SetFont(TFont value);

public:
    explicit TForm(TForm* owner);
    ~TForm() override;  // destroys the forms it owns first

    // Builds a form owned by `owner` and runs its OnCreate before returning, then
    // shows it if its description made it visible.
    template <class Form>
    static Form* Create(TForm* owner)
    {
        auto* form = new Form(owner);
        form->FinishCreation();
        return form;
    }

    Property<TForm, QString, &TForm::GetCaption, &TForm::SetCaption> Caption{this};
    Property<TForm, int, &TForm::GetLeft, &TForm::SetLeft> Left{this};
    Property<TForm, int, &TForm::GetTop, &TForm::SetTop> Top{this};
    Property<TForm, int, &TForm::GetWidth, &TForm::SetWidth> Width{this};
    Property<TForm, int, &TForm::GetHeight, &TForm::SetHeight> Height{this};
    // Written by the description, Visible is only remembered and takes effect once
    // OnCreate has run.
    Property<TForm, bool, &TForm::GetVisible, &TForm::SetVisible> Visible{this};
    Property<TForm, bool, &TForm::GetEnabled, &TForm::SetEnabled> Enabled{this};
    Property<TForm, TFont, &TForm::GetFont, &TForm::SetFont> Font{this};

    // Ours: Escape closes the form as its close box does (a window that only
    // tells something). F10 opens the menu bar's first menu on every form.
    bool CloseOnEscape = false;

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TNotifyEvent OnClick;
    // Runs each time the form becomes the active window, once the window system
    // has made it so.
    TNotifyEvent OnActivate;

    void SetBounds(int left, int top, int width, int height);
    // Makes the form visible and brings it to the front.
    void Show();
    // Makes the form the active window; raises EInvalidOperation when the form is
    // hidden or disabled.
    void SetFocus();
    // The close request: OnClose runs with the action preset to hide; then the form
    // is hidden, or, for the main form, the application terminates.
    void Close();

    // The forms this one owns and destroys with itself, oldest first.
    std::vector<TForm*> OwnedForms() const;

    // Where the controls live: the whole window below the menu bar.
    QWidget* ClientArea() const { return client_; }
    void SetMenuBar(QMenuBar* menuBar);

    // Runs OnCreate, applies the tab order and a stored Visible. Called once, by
    // Create or Application->CreateForm, after the description is built.
    void FinishCreation();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PlaceFrameForShowing();
    QSize DesignFrame() const;
    int MenuBarHeight() const;
    void LayOutClientArea();
    void ApplyTabOrder();

    QRect bounds_;
    bool creating_ = true;
    bool storedVisible_ = false;
    TFont font_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QPointer<TForm>> owned_;
    QMetaObject::Connection activation_;
};

// What the close of a form does once its OnClose has let it go, where the
// application object decides: `closeMainForm` ends the message loop when the
// form is the application's main form, and answers whether it was. Every
// other form hides, as every form does while none is set. The application
// object sets it as it is created.
void SetMainFormClose(std::function<bool(TForm& form)> closeMainForm);
