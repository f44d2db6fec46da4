// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Errors.h"
#include "platform/Graphics.h"
#include "platform/Property.h"
#include "platform/Strings.h"
#include "platform/Timer.h"
#include "platform/Types.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Controls are real Qt widgets that speak the forms' terms. A control placed on a
// form lives in the form's client area, below the menu bar: this is the widget
// a control given `parent` goes into, the parent itself unless it is a form.
QWidget* ClientAreaOf(QWidget* parent);

enum class TCursor { crDefault, crHandPoint };
using enum TCursor;

// What every control shares: design-pixel bounds relative to its parent, its own
// Enabled and Visible flags, hints, font, tab order and a click event.
template <class QtWidget>
class TControl : public QtWidget {
    int GetLeft() const { return this->x(); }
    void SetLeft(int value) { this->move(value, this->y()); }
    int GetTop() const { return this->y(); }
    void SetTop(int value) { this->move(this->x(), value); }
    int GetWidth() const { return this->width(); }
    void SetWidth(int value) { this->resize(value, this->height()); }
    int GetHeight() const { return this->height(); }
    void SetHeight(int value) { this->resize(this->width(), value); }
    // Qt's isEnabled() and isVisible() also look at the parents; a control's own
    // flags do not.
    bool GetEnabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool value) { this->setEnabled(value); }
    bool GetVisible() const
    {
        return !(this->testAttribute(Qt::WA_WState_ExplicitShowHide) && this->testAttribute(Qt::WA_WState_Hidden));
    }
    void SetVisible(bool value) { this->setVisible(value); }
    QString GetHint() const { return hint_; }
    void SetHint(QString value)
    {
        hint_ = std::move(value);
        UpdateToolTip();
    }
    bool GetShowHint() const { return showHint_; }
    void SetShowHint(bool value)
    {
        showHint_ = value;
        UpdateToolTip();
    }
    void UpdateToolTip() { this->setToolTip(showHint_ ? hint_ : QString()); }
    TFont GetFont() const { return font_; }
    void SetFont(TFont value)
    {
        font_ = std::move(value);
        ApplyFont(*this, font_);
    }
    int GetTabOrder() const { return this->property("TabOrder").toInt(); }
    void SetTabOrder(int value) { this->setProperty("TabOrder", value); }
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor value)
    {
        cursor_ = value;
        this->setCursor(value == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

public:
    TControl(QWidget* parent, const char* name) : QtWidget(ClientAreaOf(parent))
    {
        this->setObjectName(QString::fromLatin1(name));
    }

    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }

    Property<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
    Property<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
    Property<TControl, bool, &TControl::GetVisible, &TControl::SetVisible> Visible{this};
    Property<TControl, QString, &TControl::GetHint, &TControl::SetHint> Hint{this};
    Property<TControl, bool, &TControl::GetShowHint, &TControl::SetShowHint> ShowHint{this};
    Property<TControl, TFont, &TControl::GetFont, &TControl::SetFont> Font{this};
    Property<TControl, int, &TControl::GetTabOrder, &TControl::SetTabOrder> TabOrder{this};
    Property<TControl, TCursor, &TControl::GetCursor, &TControl::SetCursor> Cursor{this};

    TNotifyEvent OnClick;

protected:
    void Click() { Fire(OnClick, this); }

private:
    QString hint_;
    bool showHint_ = false;
    TFont font_;
    TCursor cursor_ = crDefault;
};

// Labels, panels and pictures take a click on mouse release over themselves, and
// never pass it on to what lies beneath.
template <class QtWidget>
class TGraphicControl : public TControl<QtWidget> {
public:
    using TControl<QtWidget>::TControl;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (IsClick(*event, *this))
            this->Click();
    }
};

// A single-line text field. A click runs OnClick; a disabled field takes no click.
// Its cursor, as a TMemo's, blinks for five seconds after the user last typed,
// clicked or moved the focus into a text field, then stays on, as desktops do
// (Windows after 5 s, GNOME after 10 s): a blinking cursor would wake the
// program twice a second for as long as a window waits for input.
class TEdit : public TControl<QLineEdit> {
    QString GetText() const { return text(); }
    void SetText(QString value) { setText(value); }

public:
    TEdit(QWidget* parent, const char* name);

    Property<TEdit, QString, &TEdit::GetText, &TEdit::SetText> Text{this};

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text that sizes itself to its caption, growing to the right.
class TLabel : public TGraphicControl<QLabel> {
    QString GetCaption() const { return text(); }
    void SetCaption(QString value);
    bool GetLiveForScreenReader() const { return live_; }
    void SetLiveForScreenReader(bool value) { live_ = value; }
    void AutoSize();

public:
    TLabel(QWidget* parent, const char* name);

    Property<TLabel, QString, &TLabel::GetCaption, &TLabel::SetCaption> Caption{this};
    // The layer's own, not the component library's: every caption the label is
    // given, unless empty, is also announced to a screen reader
    // (AnnounceToScreenReader), also when it is the caption it already shows. For
    // a message that appears away from the focus.
    Property<TLabel, bool, &TLabel::GetLiveForScreenReader, &TLabel::SetLiveForScreenReader> LiveForScreenReader{this};

protected:
    void changeEvent(QEvent* event) override;

private:
    bool live_ = false;
};

// A push button that Enter presses while it has the focus, as Space does: on the
// platform the forms were designed for a focused button takes Enter in any
// window, where Qt lets it only in a dialog. Only the focused button: no window
// gets a default button, and no button looks any different.
class TButton : public TControl<QPushButton> {
    QString GetCaption() const { return text(); }
    void SetCaption(QString value) { setText(value); }

public:
    TButton(QWidget* parent, const char* name);

    Property<TButton, QString, &TButton::GetCaption, &TButton::SetCaption> Caption{this};

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A radio button among the radio buttons of the same parent. Checking an
// unchecked one, from code or by the user's click on its circle or label, unchecks
// the others without any event and then runs its own OnClick before returning.
// Checking the checked one again, or unchecking one, runs nothing. The checked
// button is the group's tab stop.
class TRadioButton : public TControl<QRadioButton> {
    QString GetCaption() const { return text(); }
    void SetCaption(QString value) { setText(value); }
    bool GetChecked() const { return isChecked(); }
    void SetChecked(bool value);
    void SetCheckedSilently(bool value);

public:
    TRadioButton(QWidget* parent, const char* name);

    Property<TRadioButton, QString, &TRadioButton::GetCaption, &TRadioButton::SetCaption> Caption{this};
    // Errors of the OnClick that a code assignment runs reach the assigning code.
    Property<TRadioButton, bool, &TRadioButton::GetChecked, &TRadioButton::SetChecked> Checked{this};

protected:
    // Qt asks this on a user's click; its own exclusive groups would emit toggled
    // rather than clicked and refuse to uncheck the last checked button.
    void nextCheckState() override;
    // The arrow keys move to the next button of the group or the one before,
    // round its end, passing over disabled ones, and check it as a click does.
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line text control; its Lines are the text. Like the classic multi-line
// edit control it holds at most 65,535 characters, which LoadFromFile enforces.
class TMemo : public TControl<QPlainTextEdit> {
    QString GetText() const { return Lines.Text(); }
    void SetText(QString value) { Lines.SetText(value); }

public:
    static constexpr qint64 kCapacity = 0xFFFF;

    TMemo(QWidget* parent, const char* name);

    TStrings Lines{kCapacity};
    // Setting the text replaces all lines.
    Property<TMemo, QString, &TMemo::GetText, &TMemo::SetText> Text{this};
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

class TPanel : public TGraphicControl<QFrame> {
    TBevelCut GetBevelOuter() const { return bevel_; }
    void SetBevelOuter(TBevelCut value);

public:
    TPanel(QWidget* parent, const char* name);

    Property<TPanel, TBevelCut, &TPanel::GetBevelOuter, &TPanel::SetBevelOuter> BevelOuter{this};

private:
    TBevelCut bevel_ = bvRaised;
};

// A picture, drawn at its natural size from the top left.
class TImage : public TGraphicControl<QLabel> {
    QIcon GetPicture() const { return picture_; }
    void SetPicture(QIcon value);

public:
    TImage(QWidget* parent, const char* name);

    Property<TImage, QIcon, &TImage::GetPicture, &TImage::SetPicture> Picture{this};

private:
    QIcon picture_;
};
