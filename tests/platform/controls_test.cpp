// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The controls as the forms rely on them, driven on real widgets.

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/RunTime.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/WindowSystem.h"
#include "tests/support/FormTest.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using ControlsTest = FormTest;

// Two turn buttons on one parent; the second records every run of its handler
// together with what it saw of the first.
class RadioButtonTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        first = new TRadioButton(form.get(), "RadioButton1");
        first->SetBounds(10, 10, 300, 40);
        first->Caption = "Spieler 1 (Gelb)";
        second = new TRadioButton(form.get(), "RadioButton2");
        second->SetBounds(10, 60, 300, 40);
        second->Caption = "Spieler 2 (Grün)";
        second->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, second);
            ++clicks;
            firstCheckedDuringClick = first->Checked;
        };
        form->show();
    }

    QPoint Indicator(TRadioButton* button) const
    {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    }

    TRadioButton* first = nullptr;
    TRadioButton* second = nullptr;
    int clicks = 0;
    bool firstCheckedDuringClick = true;
};

// Catches a handler that runs late (after the assignment) or sees the sibling still checked.
TEST_F(RadioButtonTest, CheckingFromCodeUnchecksSiblingsThenRunsOwnClickBeforeReturning)
{
    first->Checked = true;
    ASSERT_EQ(clicks, 0) << "unchecking a button must raise nothing";

    second->Checked = true;

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(firstCheckedDuringClick);
    EXPECT_TRUE(second->Checked);
    EXPECT_FALSE(first->Checked);
}

// Catches events raised where none may be: re-checking, unchecking, checking a handlerless sibling.
TEST_F(RadioButtonTest, OnlyTurningUncheckedIntoCheckedRaisesTheEvent)
{
    second->Checked = true;
    second->Checked = true;
    EXPECT_EQ(clicks, 1) << "checking the checked button again";

    first->Checked = true;
    EXPECT_EQ(clicks, 1) << "checking the other button unchecks this one silently";
    EXPECT_FALSE(second->Checked);

    first->Checked = false;
    EXPECT_FALSE(first->Checked);
    EXPECT_EQ(clicks, 1);
}

// Catches a disabled button refusing a check from code.
TEST_F(RadioButtonTest, ADisabledButtonCanBeCheckedFromCode)
{
    second->Enabled = false;
    second->Checked = true;
    EXPECT_TRUE(second->Checked);
    EXPECT_EQ(clicks, 1);
}

// Catches a handler error swallowed when code checked the button: the assigning code must see it.
TEST_F(RadioButtonTest, AnErrorOfTheClickHandlerReachesTheAssigningCode)
{
    second->OnClick = [](TObject*) { throw EConvertError("'x' ist kein gültiger Integerwert"); };
    EXPECT_THROW(second->Checked = true, EConvertError);
    EXPECT_TRUE(second->Checked);
    EXPECT_FALSE(first->Checked);
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Catches turn buttons that a screen reader takes for check boxes, that do not
// say which is checked, or that cannot be pressed through it.
TEST_F(RadioButtonTest, AScreenReaderSeesRadioButtonsAndCanPressThem)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(second);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Spieler 2 (Grün)");
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);

    first->Checked = true;
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_FALSE(first->Checked);
    EXPECT_EQ(clicks, 1) << "pressing runs the handler, as a click does";

    first->Checked = true;
    second->Enabled = false;
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(second->Checked) << "a disabled button cannot be pressed";
    EXPECT_EQ(clicks, 1);
}

// Catches Qt's own behaviour leaking through: user clicks must follow the same rule as code.
TEST_F(RadioButtonTest, UserClicksOnCircleAndLabelCheckTheButtonAndRunItsHandler)
{
    first->Checked = true;
    QTest::mouseClick(second, Qt::LeftButton, {}, Indicator(second));
    EXPECT_TRUE(second->Checked);
    EXPECT_FALSE(first->Checked);
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(second, Qt::LeftButton, {}, Indicator(second));
    EXPECT_TRUE(second->Checked) << "a click on the checked button must not uncheck it";
    EXPECT_EQ(clicks, 1);

    QTest::mouseClick(first, Qt::LeftButton, {}, Indicator(first));
    EXPECT_TRUE(first->Checked);
    EXPECT_FALSE(second->Checked);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(Indicator(second).x() + 40, Indicator(second).y()));
    EXPECT_TRUE(second->Checked) << "a click on the label counts";
    EXPECT_EQ(clicks, 2);
}

// Catches clicks counted where the user hit neither circle nor label, or hit a disabled button.
TEST_F(RadioButtonTest, ClicksBesideTheLabelOrOnADisabledButtonDoNothing)
{
    first->Checked = true;
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() - 5, second->height() - 3));
    EXPECT_FALSE(second->Checked);

    second->Enabled = false;
    QTest::mouseClick(second, Qt::LeftButton, {}, Indicator(second));
    EXPECT_FALSE(second->Checked);
    EXPECT_EQ(clicks, 0);
}

// Catches an error from a user's click crossing the event loop instead of being reported.
TEST_F(RadioButtonTest, AnErrorFromAUserClickIsReportedAndTheButtonStaysChecked)
{
    first->Checked = true;
    second->OnClick = [](TObject*) { throw EConvertError("'x' ist kein gültiger Integerwert"); };
    QTest::mouseClick(second, Qt::LeftButton, {}, Indicator(second));
    EXPECT_EQ(ReportedErrors(), QStringList{"Probe: 'x' ist kein gültiger Integerwert."});
    EXPECT_TRUE(second->Checked);
}

// Catches a group that reaches beyond its parent, and a tab stop on the unchecked button.
TEST_F(RadioButtonTest, TheGroupIsTheParentAndItsCheckedButtonIsTheTabStop)
{
    auto* panel = new TPanel(form.get(), "Panel1");
    auto* elsewhere = new TRadioButton(panel, "RadioButton3");
    elsewhere->Checked = true;
    second->Checked = true;
    EXPECT_TRUE(elsewhere->Checked);

    EXPECT_EQ(second->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(first->focusPolicy() & Qt::TabFocus, 0);
    first->Checked = true;
    EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(second->focusPolicy() & Qt::TabFocus, 0);
}

// Catches an unchecked button that no key reaches: as in any group of radio
// buttons, each arrow key moves to the other button, checks it and runs its
// handler, as a click does; a disabled button is passed over.
TEST_F(RadioButtonTest, ArrowKeysMoveToTheOtherButtonAndCheckIt)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        first->Checked = true;
        first->setFocus();
        clicks = 0;

        QTest::keyClick(first, key);

        EXPECT_TRUE(second->hasFocus());
        EXPECT_TRUE(second->Checked);
        EXPECT_FALSE(first->Checked);
        EXPECT_EQ(clicks, 1);
    }

    first->Checked = true;
    first->setFocus();
    second->Enabled = false;
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(first->Checked);
}

// Catches a text field's clicks lost, or delivered while it is disabled.
TEST_F(ControlsTest, AnEditRunsItsClickHandlerOnlyWhileEnabled)
{
    auto* edit = new TEdit(form.get(), "Edit1");
    edit->SetBounds(128, 40, 121, 21);
    int clicks = 0;
    edit->OnClick = [&](TObject*) { ++clicks; };
    form->show();

    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    edit->Enabled = false;
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mousePress(edit, Qt::LeftButton);
    QTest::mouseRelease(edit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Catches a text cursor that blinks for good, waking the program twice a second
// while a window waits for input, or that does not blink again when the player types.
TEST_F(ControlsTest, ATextCursorStopsBlinkingAWhileAfterTheLastKeyAndBlinksAgainOnTheNext)
{
    auto* edit = new TEdit(form.get(), "Edit1");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    edit->setFocus();
    const int blinkTime = QGuiApplication::styleHints()->cursorFlashTime();
    ASSERT_GT(blinkTime, 0);
    // The application's timer that ends the blinking, there once a text field is.
    auto* blinkTimer = dynamic_cast<TTimer*>(qApp->findChild<QObject*>(QStringLiteral("CursorBlinkTimer")));
    ASSERT_NE(blinkTimer, nullptr);
    EXPECT_GT(blinkTimer->RemainingTime(), 4000) << "it blinks for five seconds";

    blinkTimer->Tick();
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    EXPECT_EQ(blinkTimer->RemainingTime(), -1) << "nothing wakes the program for it any more";

    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), blinkTime);
    EXPECT_GT(blinkTimer->RemainingTime(), 4000);
    EXPECT_EQ(edit->text(), "a");
}

// Catches a label that keeps its old width, moves its left edge, or renders markup.
TEST_F(ControlsTest, ALabelSizesItselfToItsPlainTextCaption)
{
    auto* label = new TLabel(form.get(), "Label1");
    label->SetBounds(96, 40, 3, 13);
    const int emptyWidth = label->Width;
    label->Caption = "Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken";
    EXPECT_EQ(label->Left(), 96);
    EXPECT_GT(label->Width(), 200);
    label->Caption = "";
    EXPECT_EQ(label->Width(), emptyWidth);

    label->Caption = "<b>Nachname</b>";
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// Catches hints shown without ShowHint, or an empty tooltip for a hint-less control.
TEST_F(ControlsTest, AHintShowsOnlyWithShowHint)
{
    auto* button = new TButton(form.get(), "Button1");
    button->Hint = "Neues Spiel beginnen";
    EXPECT_TRUE(button->toolTip().isEmpty());
    button->ShowHint = true;
    EXPECT_EQ(button->toolTip(), "Neues Spiel beginnen");
    button->Hint = "";
    EXPECT_TRUE(button->toolTip().isEmpty());
}

// Catches a click on a label or picture also reaching the window beneath it.
TEST_F(ControlsTest, ClicksOnLabelsPanelsAndPicturesRunTheirOwnHandlerOnly)
{
    QStringList clicked;
    form->OnClick = [&](TObject*) { clicked << "form"; };
    auto* panel = new TPanel(form.get(), "Panel1");
    panel->SetBounds(8, 16, 185, 193);
    panel->OnClick = [&](TObject*) { clicked << "panel"; };
    auto* label = new TLabel(panel, "Label2");
    label->SetBounds(8, 8, 100, 13);
    label->Caption = "Version:";
    label->OnClick = [&](TObject*) { clicked << "label"; };
    auto* image = new TImage(panel, "Image1");
    image->SetBounds(136, 112, 33, 33);
    image->OnClick = [&](TObject*) { clicked << "image"; };
    form->show();

    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 160));
    QTest::mouseClick(form->ClientArea(), Qt::LeftButton, {}, QPoint(300, 250));

    EXPECT_EQ(clicked, (QStringList{"label", "image", "panel", "form"}));
}

// Catches a tab order taken from the creation order.
TEST_F(ControlsTest, TabFollowsTabOrder)
{
    TForm described(nullptr);
    described.SetBounds(200, 108, 474, 234);
    for (const auto& [name, left, order] : {std::tuple{"Button1", 48, 0}, {"Button2", 184, 2}, {"Button3", 320, 1}}) {
        auto* button = new TButton(&described, name);
        button->SetBounds(left, 144, 75, 25);
        button->TabOrder = order;
    }
    described.FinishCreation();
    described.show();
    described.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&described));

    described.findChild<QWidget*>("Button1")->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"Button1", "Button3", "Button2", "Button1"}));
}

// Catches Enter that presses nothing outside a dialog, presses a button other
// than the focused one, presses with a modifier held (Ctrl+Enter is a shortcut's),
// or presses again for each repeat of a held key.
TEST_F(ControlsTest, EnterPressesTheFocusedButtonOnly)
{
    TForm described(nullptr);
    described.SetBounds(200, 108, 454, 205);
    QStringList pressed;
    TButton* anmelden = nullptr;
    TButton* ende = nullptr;
    for (const auto& [name, top, order] : {std::tuple{"Anmelden", 40, 0}, {"Ende", 88, 1}}) {
        auto* button = new TButton(&described, name);
        (order == 0 ? anmelden : ende) = button;
        button->SetBounds(280, top, 75, 25);
        button->Caption = name;
        button->TabOrder = order;
        button->OnClick = [&pressed, name](TObject*) { pressed << name; };
    }
    described.FinishCreation();
    described.show();
    described.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&described));

    struct Case {
        TButton* focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        QStringList expected;
    };
    const Case cases[] = {
        {anmelden, Qt::Key_Return, Qt::NoModifier, false, {"Anmelden"}},
        {ende, Qt::Key_Return, Qt::NoModifier, false, {"Ende"}},
        {ende, Qt::Key_Enter, Qt::KeypadModifier, false, {"Ende"}},
        {anmelden, Qt::Key_Space, Qt::NoModifier, false, {"Anmelden"}},
        {anmelden, Qt::Key_Return, Qt::ControlModifier, false, {}},
        {anmelden, Qt::Key_Return, Qt::NoModifier, true, {}},
    };
    for (const Case& c : cases) {
        c.focused->setFocus();
        pressed.clear();
        if (c.key == Qt::Key_Space) {
            QTest::keyClick(c.focused, c.key, c.modifiers);
        } else {
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
            QApplication::sendEvent(c.focused, &press);
        }
        EXPECT_EQ(pressed, c.expected) << c.focused->objectName().toStdString() << " key " << c.key
                                       << " modifiers " << c.modifiers.toInt() << " repeat " << c.autoRepeat;
    }
    EXPECT_FALSE(anmelden->isDefault() || ende->isDefault()) << "no button is drawn as the window's default";
}

// Catches a field a screen reader reads one character short: Qt 6 tells each
// character's text attributes as a run that ends where it begins, and Orca
// joins the runs it is told into the line it reads ("Ann" for "Anna"); and a
// field whose text, selection or editing a screen reader cannot reach.
TEST_F(ControlsTest, AScreenReaderReadsAFieldsTextWholeAndCanEditIt)
{
    auto* edit = new TEdit(form.get(), "Edit1");
    edit->Text = "Weber/";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_TRUE(text && editable);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_EQ(accessible->text(QAccessible::Value), "Weber/");
    EXPECT_EQ(text->characterCount(), 6);
    for (const int offset : {0, 3, 5, 6}) {
        int start = -1, end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), "");
        EXPECT_EQ(std::pair(start, end), std::pair(0, 6)) << "at " << offset;
    }
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end), "Weber/");

    EXPECT_EQ(text->selectionCount(), 0);
    edit->selectAll();
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 6));
    EXPECT_EQ(text->cursorPosition(), 6);
    text->setSelection(0, 1, 3);
    EXPECT_EQ(edit->selectedText(), "eb");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    editable->replaceText(5, 6, "");
    editable->insertText(0, "A. ");
    editable->deleteText(0, 1);
    EXPECT_EQ(edit->Text(), ". Weber");
    EXPECT_EQ(text->text(2, 7), "Weber");
}

// Orca takes the first caret or selection it hears of from a field for the
// focus arriving there and says nothing; when the focus itself is told after
// them, it has nothing new to say. Catches a Tab into a field, empty or not,
// forward or back, whose focus a screen reader hears after the field's caret.
TEST_F(ControlsTest, AFieldTellsItHasTheFocusBeforeItsCaretOrSelection)
{
    TForm described(nullptr);
    described.SetBounds(200, 108, 454, 205);
    auto* surname = new TEdit(&described, "Edit1");
    surname->SetBounds(128, 40, 121, 21);
    surname->TabOrder = 0;
    auto* firstName = new TEdit(&described, "Edit2");
    firstName->SetBounds(128, 88, 121, 21);
    firstName->TabOrder = 1;
    described.FinishCreation();
    described.show();
    described.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&described));

    ScreenReaderLog log;
    const struct {
        TEdit* from;
        TEdit* to;
        const char* text;
        Qt::Key key;
    } cases[] = {
        {surname, firstName, "", Qt::Key_Tab},
        {surname, firstName, "Anna", Qt::Key_Tab},
        {firstName, surname, "Weber", Qt::Key_Backtab},
    };
    for (const auto& c : cases) {
        c.to->Text = c.text;
        c.from->setFocus();
        log.TakeEventsOf(c.to);
        QTest::keyClick(c.from, c.key);
        ASSERT_EQ(QApplication::focusWidget(), c.to);
        log.Take();
        const QList<QAccessible::Event> told = log.TakeEventsOf(c.to);
        ASSERT_FALSE(told.isEmpty()) << c.text;
        EXPECT_EQ(told.first(), QAccessible::Focus) << c.text << ": first of " << told.size() << " events";
        EXPECT_EQ(told.count(QAccessible::Focus), 1) << c.text << ": Orca skips a focus told again as a duplicate";
        EXPECT_EQ(c.to->selectedText(), c.text) << "a Tab still selects the field's text";
    }
}

// Catches a panel with the wrong bevel, or a picture scaled instead of drawn at its size.
TEST_F(ControlsTest, PanelsShowTheirBevelAndPicturesTheirNaturalSize)
{
    auto* panel = new TPanel(form.get(), "Panel1");
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    panel->BevelOuter = bvLowered;
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    auto* image = new TImage(panel, "Image1");
    image->SetBounds(136, 112, 33, 33);
    QPixmap picture(32, 32);
    picture.fill(Qt::black);
    image->Picture = QIcon(picture);
    EXPECT_EQ(image->pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(image->hasScaledContents());
}

// Catches a wrong face or size: the designed faces must map to installed ones at design pixel sizes.
TEST_F(ControlsTest, DesignedFontsMapToInstalledFacesAtTheirPixelHeights)
{
    struct Case {
        TFont font;
        QString family;
        int weight;
    };
    const Case cases[] = {
        {{"MS Sans Serif", -11, clWindowText, 0}, FontFamiliesFor("MS Sans Serif").constFirst(), QFont::Normal},
        {{"Arial", -11, clRed, fsBold}, FontFamiliesFor("Arial").constFirst(), QFont::Bold},
        {{"Arial Black", -21, clWindowText, fsBold | fsItalic | fsUnderline}, FontFamiliesFor("Arial Black").constFirst(),
         QFont::Black},
        {{"Arial Black", -43, clRed, 0}, FontFamiliesFor("Arial Black").constFirst(), QFont::Black},
    };
    for (const Case& c : cases) {
        auto* label = new TLabel(form.get(), "Label");
        label->Font = c.font;
        const QFontInfo info(label->font());
        EXPECT_EQ(info.family(), c.family) << c.font.Name.toStdString();
        EXPECT_EQ(info.pixelSize(), -c.font.Height) << c.font.Name.toStdString();
        EXPECT_EQ(label->font().weight(), c.weight) << c.font.Name.toStdString();
        EXPECT_EQ(label->font().italic(), bool(c.font.Style & fsItalic));
        EXPECT_EQ(label->font().underline(), bool(c.font.Style & fsUnderline));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(c.font.Color));
    }
}

// Catches controls that do not inherit the form's font, the designed "MS Sans Serif" at 11 pixels.
TEST_F(ControlsTest, ControlsInheritTheFormsFont)
{
    auto* button = new TButton(form.get(), "Button1");
    EXPECT_EQ(QFontInfo(button->font()).family(), FontFamiliesFor("MS Sans Serif").constFirst());
    EXPECT_EQ(button->font().pixelSize(), 11);
}

class StatusBarTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        bar = new TStatusBar(form.get(), "StatusBar1");
        for (const auto& [text, width, alignment] :
             {std::tuple{"Spieler1 gewonnen:", 100, taLeftJustify}, {"0", 30, taCenter}, {"", 50, taCenter}}) {
            TStatusPanel* panel = bar->Panels.Add();
            panel->Text = text;
            panel->Width = width;
            panel->Alignment = alignment;
        }
        form->show();
    }

    TStatusBar* bar = nullptr;
};

// Catches a bar that is not along the bottom across the whole width, or does not follow resizing.
TEST_F(StatusBarTest, LiesAlongTheBottomOfTheClientAreaAcrossItsWidth)
{
    const QWidget* client = form->ClientArea();
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 19, client->width(), 19));
    form->Width = 600;
    form->Height = 400;
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 19, client->width(), 19));
}

// Catches panels placed off their widths, or a last panel that stops short of the bar's end.
TEST_F(StatusBarTest, PanelsFollowTheirWidthsAndTheLastReachesTheEnd)
{
    EXPECT_EQ(bar->PanelRect(0).left(), 0);
    EXPECT_EQ(bar->PanelRect(1).left(), 100);
    EXPECT_EQ(bar->PanelRect(2).left(), 130);
    EXPECT_GT(bar->PanelRect(2).right(), bar->width() - 25);
    EXPECT_EQ(bar->Panels[1]->Text(), "0");
    EXPECT_EQ(bar->Panels[1]->Alignment(), taCenter);
    bar->Panels[1]->Text = "12";
    EXPECT_EQ(bar->Panels[1]->Text(), "12");
}

// Catches clicks on some panels (their texts included), or beyond the last, that do not reach OnClick.
TEST_F(StatusBarTest, AClickAnywhereOnTheBarRunsOnClick)
{
    int clicks = 0;
    bar->OnClick = [&](TObject*) { ++clicks; };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Through the window, so that the click lands on whatever lies at that point.
    for (const int x : {5, 40, 110, 200, bar->width() - 40})
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, bar->mapTo(form.get(), QPoint(x, 10)));
    EXPECT_EQ(clicks, 5);
}

// Catches a bar whose panel texts a screen reader cannot read, or reads out of order or stale.
TEST_F(StatusBarTest, PanelTextsReadThroughAccessibilityInPanelOrder)
{
    const auto panelTexts = [this] {
        QStringList texts;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; i < accessible->childCount(); ++i)
            if (accessible->child(i)->role() == QAccessible::StaticText)
                texts << accessible->child(i)->text(QAccessible::Name);
        return texts;
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::StatusBar);
    EXPECT_EQ(panelTexts(), (QStringList{"Spieler1 gewonnen:", "0", ""}));
    bar->Panels[1]->Text = "12";
    bar->Panels[2]->Text = "15:04:05";
    EXPECT_EQ(panelTexts(), (QStringList{"Spieler1 gewonnen:", "12", "15:04:05"}));
}

// Catches a panel text drawn outside its panel or not at all.
TEST_F(StatusBarTest, EachTextShowsInsideItsPanel)
{
    bar->Panels[1]->Text = "8";
    const QImage image = bar->grab().toImage();
    const auto darkPixelsIn = [&](const QRect& rect) {
        int dark = 0;
        for (int y = rect.top() + 2; y < rect.bottom() - 1; ++y)
            for (int x = rect.left() + 2; x < rect.right() - 1; ++x)
                dark += image.pixelColor(x, y).lightness() < 100;
        return dark;
    };
    EXPECT_GT(darkPixelsIn(bar->PanelRect(0)), 20);
    EXPECT_GT(darkPixelsIn(bar->PanelRect(1)), 3);
    EXPECT_EQ(darkPixelsIn(bar->PanelRect(2)), 0);
}

// Catches shortcut codes mapped to the wrong keys.
TEST(ShortCutTest, StoredShortcutCodesMapToKeySequences)
{
    const std::pair<TShortCut, QKeySequence> cases[] = {
        {16462, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {16450, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {scShift + scAlt + '7', QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_7)},
        {0x70, QKeySequence(Qt::Key_F1)},
        {0x7B, QKeySequence(Qt::Key_F12)},
        {0, QKeySequence()},
        {scCtrl + 0x2E, QKeySequence()},
    };
    for (const auto& [code, sequence] : cases)
        EXPECT_EQ(ToKeySequence(code), sequence) << code;
}

// Catches a translated shortcut that names another key than it says, or one
// taken from a text that names no key a menu item can have.
TEST(ShortCutTest, ATextInQtsPortableFormNamesTheShortcut)
{
    const std::pair<const char*, TShortCut> cases[] = {
        {"Ctrl+N", 16462}, {"Ctrl+Q", scCtrl + 'Q'}, {"Shift+Alt+7", scShift + scAlt + '7'},
        {"F1", 0x70},      {"Ctrl+F12", scCtrl + 0x7B}, {"", 0},
        {"Ctrl+.", 0},     {"Strg+B", 0},            {"Ctrl+N, Ctrl+B", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(TextToShortCut(QString::fromLatin1(text)), code) << text;
}

class MenuTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        menu = new TMainMenu(form.get(), "MainMenu1");
        bar = form->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        file = menu->Add("Datei1", "&Datei");
        newGame = file->Add("Neu1", "Neu", 16462);
        separator = file->Add("N1", "-");
        leave = file->Add("Beenden1", "Beenden", 16450);
        newGame->OnClick = [this](TObject*) { ++newGames; };
    }

    TMainMenu* menu = nullptr;
    QMenuBar* bar = nullptr;
    TMenuItem* file = nullptr;
    TMenuItem* newGame = nullptr;
    TMenuItem* separator = nullptr;
    TMenuItem* leave = nullptr;
    int newGames = 0;
};

// Catches shortcuts shown with English key names, and a separator that is an item.
TEST_F(MenuTest, ItemsShowGermanShortcutsAndSeparators)
{
    EXPECT_EQ(newGame->shortcut().toString(QKeySequence::NativeText), "Strg+N");
    EXPECT_EQ(leave->shortcut().toString(QKeySequence::NativeText), "Strg+B");
    EXPECT_EQ(newGame->ShortCut(), 16462);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(separator->Caption(), "-");
    EXPECT_TRUE(separator->text().isEmpty()) << "the menu would draw the dash beside the line";
    EXPECT_EQ(QKeySequence::mnemonic(file->Caption), QKeySequence(Qt::ALT | Qt::Key_D));
    ASSERT_NE(file->menu(), nullptr);
    EXPECT_EQ(file->menu()->actions().size(), 3);
    EXPECT_EQ(bar->actions().first(), file);
}

// Catches a shortcut that does not reach the item's handler while its window is active.
TEST_F(MenuTest, TheShortcutRunsTheItemsHandlerInTheActiveWindow)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newGames, 1);
}

// Catches a window whose menu F10 does not open, as it does on the desktop,
// wherever the focus is.
TEST_F(MenuTest, F10OpensTheFirstMenu)
{
    auto* button = new TButton(form->ClientArea(), "Button1");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    button->setFocus();

    QTest::keyClick(button, Qt::Key_F10);

    EXPECT_EQ(bar->activeAction(), file);
    EXPECT_TRUE(QTest::qWaitFor([this] { return file->menu()->isVisible(); }));
}

// Catches a menu handler's error crossing the event loop.
TEST_F(MenuTest, AnErrorOfAMenuHandlerIsReported)
{
    leave->OnClick = [](TObject*) { throw EFCreateError("Datei  kann nicht erstellt werden"); };
    leave->trigger();
    EXPECT_EQ(ReportedErrors(), QStringList{"Probe: Datei  kann nicht erstellt werden."});
}

// Catches a timer that does not read back, runs without a handler, or wakes every millisecond.
TEST(TimerTest, RunsOnlyEnabledWithAnIntervalAndAHandlerAndNeverFasterThanTheResolution)
{
    TTimer timer(nullptr, "Timer2");
    timer.Interval = 1;
    EXPECT_EQ(timer.Interval(), 1);
    EXPECT_TRUE(timer.Enabled);
    EXPECT_EQ(timer.EffectiveInterval(), 0) << "no handler yet";

    timer.OnTimer = [](TObject*) {};
    EXPECT_EQ(timer.EffectiveInterval(), TTimer::kResolutionMs);
    timer.Interval = 150;
    EXPECT_EQ(timer.EffectiveInterval(), 150);
    timer.Enabled = false;
    EXPECT_EQ(timer.EffectiveInterval(), 0);
    timer.Enabled = true;
    timer.Interval = 0;
    EXPECT_EQ(timer.EffectiveInterval(), 0);
}

// Catches an on-demand timer that ticks on its own, ticks again for a second
// wake before its tick, or stays awake after it.
TEST(TimerTest, AnOnDemandTimerTicksOnlyOnceAfterBeingWoken)
{
    OnDemandTimer timer(nullptr, "Timer2");
    timer.Interval = 1;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.OnDemand = true;
    EXPECT_EQ(timer.Interval(), 1);
    EXPECT_TRUE(timer.Enabled);
    EXPECT_EQ(timer.EffectiveInterval(), 0) << "asleep until woken";

    timer.Wake();
    EXPECT_EQ(timer.EffectiveInterval(), TTimer::kResolutionMs);
    timer.Wake();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 5000));
    EXPECT_EQ(timer.EffectiveInterval(), 0) << "asleep again after its tick";
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);

    timer.Enabled = false;
    timer.Wake();
    EXPECT_EQ(timer.EffectiveInterval(), 0) << "a disabled timer stays asleep";
    timer.Enabled = true;
    timer.OnDemand = false;
    EXPECT_EQ(timer.EffectiveInterval(), TTimer::kResolutionMs) << "back to ticking on its own";
}

// Catches a timer kept awake by its handler that counts its interval afresh
// after each tick and so falls behind by the handler's time at every tick.
TEST(TimerTest, AHandlerThatAsksAgainKeepsItsTimerAtItsInterval)
{
    OnDemandTimer timer(nullptr, "Timer1");
    timer.Interval = 20;
    QList<int> dueWhileTicking;
    timer.OnTimer = [&](TObject*) {
        dueWhileTicking.append(timer.RemainingTime());
        if (dueWhileTicking.size() < 3)
            timer.Wake();
    };
    timer.OnDemand = true;
    timer.Wake();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dueWhileTicking.size() == 3; }, 5000));
    for (const int due : dueWhileTicking)
        EXPECT_GE(due, 0) << "the next tick was not already counted from this one";
    EXPECT_EQ(timer.RemainingTime(), -1) << "asleep once the handler stops asking";
}

// Catches a whole-second tick due before or after its second, a Wake that does
// not bring it forward or postpones one due sooner, and a timer that stays at its
// interval once its handler stops asking.
TEST(TimerTest, AnEverySecondTimerRestsUntilTheNextWholeSecondUnlessWoken)
{
    QTime clock(12, 0);
    SetClock([&] { return QDateTime(QDate(2026, 12, 15), clock); });
    bool wakeAgain = false;
    OnDemandTimer timer(nullptr, "Timer1");
    timer.Interval = 150;
    timer.OnTimer = [&](TObject*) {
        if (wakeAgain)
            timer.Wake();
    };
    timer.OnDemand = true;
    timer.EverySecond = true;
    const auto dueIn = [&](QTime at) {
        clock = at;
        timer.Tick();
        return timer.RemainingTime();
    };

    const struct {
        QTime at;
        int due;
    } cases[] = {{QTime(12, 0, 0, 0), 1000}, {QTime(12, 0, 0, 1), 999}, {QTime(12, 0, 0, 500), 500},
                 {QTime(12, 0, 0, 999), 1}};
    for (const auto& c : cases) {
        const int remaining = dueIn(c.at);
        EXPECT_LE(remaining, c.due) << c.at.toString("ss.zzz").toStdString();
        EXPECT_GE(remaining, std::max(0, c.due - 50)) << c.at.toString("ss.zzz").toStdString();
    }

    dueIn(QTime(12, 0, 1, 0));
    timer.Wake();
    EXPECT_LE(timer.RemainingTime(), 150) << "a Wake brings the tick forward";
    EXPECT_LE(dueIn(QTime(12, 0, 1, 990)), 10);
    timer.Wake();
    EXPECT_LE(timer.RemainingTime(), 10) << "and never postpones one due sooner";

    wakeAgain = true;
    EXPECT_GT(dueIn(QTime(12, 0, 2, 0)), 100) << "a handler that wakes it keeps it at its interval";
    EXPECT_LE(timer.RemainingTime(), 150);
    wakeAgain = false;
    EXPECT_GE(dueIn(QTime(12, 0, 2, 150)), 800) << "back to whole seconds";

    timer.Enabled = false;
    EXPECT_EQ(timer.RemainingTime(), -1);
    SetClock({});
}

// Catches a tick meant for a whole second that comes before it. Qt rounds a
// coarse timer's due time to the monotonic clock's whole second when that lies
// within 5 % of the interval; with a local clock whose seconds begin 20 ms after
// the monotonic clock's, such a tick would come 20 ms early and show the old second.
TEST(TimerTest, ATickAtAWholeSecondNeverComesBeforeIt)
{
    const QDateTime noon(QDate(2026, 12, 15), QTime(12, 0));
    SetClock([noon] {
        const auto monotonic = std::chrono::steady_clock::now().time_since_epoch();
        return noon.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(monotonic).count() % 3600000 - 20);
    });
    QList<int> millisecondsSeen;
    OnDemandTimer timer(nullptr, "Timer1");
    timer.Interval = 150;
    timer.OnTimer = [&](TObject*) { millisecondsSeen.append(Now().time().msec()); };
    timer.OnDemand = true;
    timer.EverySecond = true;
    // The first wait may be too short for Qt to round it; the second is a whole second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return millisecondsSeen.size() == 2; }, 5000));
    for (const int msec : millisecondsSeen)
        EXPECT_LT(msec, 500) << "a tick came " << 1000 - msec << " ms before its second";
    SetClock({});
}

// Catches ticks off the user-interface thread, and a timer that stops after its handler failed.
TEST(TimerTest, TicksOnTheUserInterfaceThreadAndGoOnAfterAnError)
{
    ResetTestApplication();
    TTimer timer(nullptr, "Timer1");
    timer.Interval = 1;
    int ticks = 0;
    bool onUiThread = true;
    timer.OnTimer = [&](TObject*) {
        onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
        if (++ticks == 1)
            throw EConvertError("'' ist kein gültiger Integerwert");
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_TRUE(onUiThread);
    EXPECT_EQ(ReportedErrors(), QStringList{"Probe: '' ist kein gültiger Integerwert."});
}

}  // namespace
