// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The start, instructions, information and support windows: what they show, and
// every way each of them moves the player on.

#include "game/ternio.h"
#include "platform/Application.h"
#include "platform/WindowSystem.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/WindowFlow.h"
#include "shell/support.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>

namespace {

std::string NameOf(const QObject* object)
{
    return object ? object->objectName().toStdString() : "none";
}

// Each case starts from the window set as start-up creates it; the helpers bring
// it into the state where the window under test shows, doing what the sign-in and
// the game window do on the way.
class WindowsTest : public testing::Test {
protected:
    void SetUp() override { StartAfresh(); }
    void TearDown() override { ResetTestApplication(); }

    static void StartAfresh()
    {
        ResetTestApplication();
        CreateWindowSet();
    }

    // A successful sign-in.
    static void OpenStartWindow()
    {
        Form3->Visible = true;
        Form7->Visible = false;
    }
    static void OpenInstructionsFromStart()
    {
        OpenStartWindow();
        Form3->Button3Click(nullptr);
    }
    // The game window's "Spielanleitung".
    static void ShowInstructionsFromGame()
    {
        Form2->Visible = true;
        Shrink();
        Form1->Visible = false;
    }
    static void OpenInstructionsFromGame()
    {
        Restore();
        ShowInstructionsFromGame();
    }
    // The game window's "Info", with the information window then the active one.
    static void OpenInformation()
    {
        Restore();
        Form4->Visible = true;
        Form1->Enabled = false;
        Activate(Form4);
    }
    static void OpenSupport()
    {
        OpenInformation();
        Form4->Button1Click(nullptr);
        Activate(Form5);
    }

    // Until the window system focuses the window itself: qWaitForWindowActive is
    // content with the focus on a window it stays above.
    static void Activate(TForm* form)
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }))
            << NameOf(form);
    }

    // A player's click at a point of a window: the window system delivers it to
    // whatever lies on top there.
    static void ClickAt(TForm* form, QPoint point)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, point);
    }
    static QPoint CentreOf(TForm* form, QWidget* control)
    {
        return control->mapTo(form, control->rect().center());
    }
};

// Escape as the player presses it: to the control that has the window's focus.
void PressEscape(TForm* form)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Escape);
}

// Catches a handler that changes the wrong window, changes them in another order,
// leaves a window behind, or ends the program where it should go on; and
// Escape that does not close a window that only tells something as its close
// box does.
TEST_F(WindowsTest, EachButtonAndCloseBoxChangesTheWindowsInItsOrder)
{
    struct Case {
        const char* way;
        std::function<void()> open;
        std::function<void()> act;
        QStringList steps;
        QStringList visibleAfter;
        bool gameWindowTakesFocus = false;
    };
    const QStringList backToSignIn{"Form7 shown", "Form3 hidden"};
    const QStringList intoGameFromStart{"Form1 full", "Form2 hidden"};
    const QStringList intoGameFromGame{"Form1 full", "Form1 shown", "Form2 hidden"};
    const Case cases[] = {
        {"start window, Spielen", OpenStartWindow, [] { QTest::mouseClick(Form3->Button1, Qt::LeftButton); },
         {"Form1 full", "Form3 hidden"}, {"Form1"}},
        {"start window, Anleitung", OpenStartWindow, [] { QTest::mouseClick(Form3->Button3, Qt::LeftButton); },
         {"Form2 shown", "Form3 hidden"}, {"Form1", "Form2"}},
        {"start window, Ende", OpenStartWindow, [] { QTest::mouseClick(Form3->Button2, Qt::LeftButton); },
         backToSignIn, {"Form1", "Form7"}},
        {"start window, close box", OpenStartWindow, [] { Form3->close(); }, backToSignIn, {"Form1", "Form7"}},
        {"instructions from the start window, Zum Spiel", OpenInstructionsFromStart,
         [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }, intoGameFromStart, {"Form1"}},
        {"instructions from the start window, close box", OpenInstructionsFromStart, [] { Form2->close(); },
         intoGameFromStart, {"Form1"}},
        {"instructions from the game, Zum Spiel", OpenInstructionsFromGame,
         [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }, intoGameFromGame, {"Form1"}},
        {"instructions from the game, close box", OpenInstructionsFromGame, [] { Form2->close(); },
         intoGameFromGame, {"Form1"}},
        {"instructions from the start window, Escape", OpenInstructionsFromStart, [] { PressEscape(Form2); },
         intoGameFromStart, {"Form1"}},
        {"instructions from the game, Escape", OpenInstructionsFromGame, [] { PressEscape(Form2); },
         intoGameFromGame, {"Form1"}},
        {"information window, Support", OpenInformation, [] { QTest::mouseClick(Form4->Button1, Qt::LeftButton); },
         {"Form4 hidden", "Form5 shown"}, {"Form1", "Form5"}},
        {"information window, close box", OpenInformation, [] { Form4->close(); },
         {"Form4 hidden", "Form1 enabled"}, {"Form1"}, true},
        {"support window, close box", OpenSupport, [] { Form5->close(); }, {"Form5 hidden", "Form4 shown"},
         {"Form1", "Form4"}},
        {"information window, Escape", OpenInformation, [] { PressEscape(Form4); },
         {"Form4 hidden", "Form1 enabled"}, {"Form1"}, true},
        {"support window, Escape", OpenSupport, [] { PressEscape(Form5); }, {"Form5 hidden", "Form4 shown"},
         {"Form1", "Form4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StartAfresh();
        c.open();
        WindowChanges recorder;
        c.act();
        EXPECT_EQ(recorder.steps, c.steps);
        EXPECT_EQ(VisibleWindows(), c.visibleAfter);
        if (c.gameWindowTakesFocus) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
        }
        EXPECT_EQ(LastHaltExitCode(), -1);
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
    }
}

// Catches a start window that its create handler leaves showing.
TEST_F(WindowsTest, TheStartWindowsCreateHandlerHidesIt)
{
    Form3->Visible = true;
    Fire(Form3->OnCreate, Form3);
    EXPECT_FALSE(Form3->isVisible());
}

// Catches a restore that keeps the place or size the player gave the game window.
TEST_F(WindowsTest, EnteringTheGameRestoresItsWindowAlsoAfterThePlayerMovedAndResizedIt)
{
    struct Case {
        const char* way;
        std::function<void()> beforeMove;
        std::function<void()> afterMove;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"Spielen, the shrunk window moved and resized before", [] {}, OpenStartWindow,
         [] { QTest::mouseClick(Form3->Button1, Qt::LeftButton); }},
        {"Zum Spiel, the full window moved and resized during a game", Restore, ShowInstructionsFromGame,
         [] { QTest::mouseClick(Form2->Button1, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StartAfresh();
        c.beforeMove();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        // The player drags the frame: the window system reports the new geometry.
        Form1->windowHandle()->setGeometry(40, 50, 300, 200);
        // The frame the bounds include: 4 pixels each side, a 19-pixel caption and a 19-pixel
        // menu bar, in place of the menu bar Qt draws.
        const QSize dragged(300 + 8, 200 + 4 + 19 + 19 + 4 - Form1->ClientArea()->y());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return BoundsOf(Form1) == QRect(Form1->frameGeometry().topLeft(), dragged) && Form1->Left < 100;
        }));
        c.afterMove();

        c.enter();

        EXPECT_EQ(BoundsOf(Form1), kFullBounds);
        EXPECT_EQ(Form1->pos(), QPoint(200, 108));
        EXPECT_EQ(Form1->ClientArea()->size(), QSize(536, 329)) << "the full client area of the game window";
        EXPECT_TRUE(Form1->isVisible());
    }
}

// Catches a click on the information window that leaves the game window disabled,
// does not give it the focus, or lands on the wrong control; and a "Support"
// button hidden behind the panel.
TEST_F(WindowsTest, EveryClickOnTheInformationWindowButSupportGivesTheGameWindowBack)
{
    const char* const controls[] = {"Panel1", "Label2", "Label3", "Label4", "Label5", "Label6", "Image1"};
    std::vector<std::pair<std::string, QPoint>> cases;
    OpenInformation();
    for (const char* name : controls)
        cases.emplace_back(name, CentreOf(Form4, Form4->findChild<QWidget*>(name)));
    // The panel's centre holds labels; a bare place of it lies left of "Freeware".
    cases[0].second = Form4->Panel1->mapTo(Form4, QPoint(20, 150));
    cases.emplace_back("ClientArea", Form4->ClientArea()->mapTo(Form4, QPoint(200, 100)));

    for (const auto& [name, point] : cases) {
        SCOPED_TRACE(name);
        StartAfresh();
        OpenInformation();
        ASSERT_EQ(NameOf(Form4->childAt(point)), name) << "what lies at the clicked point";
        WindowChanges recorder;

        ClickAt(Form4, point);

        EXPECT_EQ(recorder.steps, (QStringList{"Form4 hidden", "Form1 enabled"}));
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
        EXPECT_EQ(VisibleWindows(), QStringList{"Form1"});
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
    }

    StartAfresh();
    OpenInformation();
    const QPoint support = CentreOf(Form4, Form4->Button1);
    ASSERT_EQ(Form4->childAt(support), Form4->Button1) << "Support lies in front of the panel";
    ClickAt(Form4, support);
    EXPECT_EQ(VisibleWindows(), (QStringList{"Form1", "Form5"}));
    EXPECT_FALSE(Form1->Enabled);
}

// Each of these windows gives the focus to one button or to nothing. Catches a
// window whose text a blind player hears only by searching it, hears each time
// another window of the program was active, or hears with the blanks that line
// up its captions or a sentence broken where the labels break it.
TEST_F(WindowsTest, TheInstructionsInformationAndSupportAreSpokenAsTheyOpen)
{
    const QString rules =
        "Willkommen bei Ternio. Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen: Ternio ist ein "
        "Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün). Ternio wird auf einem "
        "3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu belegen. Eine Reihe besteht immer "
        "aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe haben. Jedes Feld kann nur eine Farbe "
        "haben!!! Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen "
        "das Spiel zu gewinnen. Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus.";
    const QString information = "Autor: Ternio-Team. Version: 1.3. Der Programmierer ist von jeglicher Haftung "
                                "ausgeschloßen. Freeware.";
    const QString support = "Ternio-Team. support@example.org. ternio@example.org.";

    ScreenReaderLog log;
    OpenInstructionsFromGame();
    Activate(Form2);
    EXPECT_EQ(log.TakeOnceSaid(), QStringList{rules});
    Form2->Button1Click(nullptr);
    Activate(Form1);
    log.Take();

    OpenInformation();
    EXPECT_EQ(log.TakeOnceSaid(), QStringList{information});
    Form4->Button1Click(nullptr);
    Activate(Form5);
    EXPECT_EQ(log.TakeOnceSaid(), QStringList{support});
    Form5->FormClick(nullptr);
    Activate(Form4);
    EXPECT_EQ(log.TakeOnceSaid(), QStringList{information}) << "back from the support window it opens again";
}

// Catches a click on the support window, its addresses included, that opens
// something else or gives the game window back too early.
TEST_F(WindowsTest, EveryClickOnTheSupportWindowGoesBackToTheInformationWindow)
{
    std::vector<std::pair<std::string, QPoint>> cases;
    OpenSupport();
    for (const char* name : {"Label1", "Label2", "Label3"})
        cases.emplace_back(name, CentreOf(Form5, Form5->findChild<QWidget*>(name)));
    cases.emplace_back("Panel1", Form5->Panel1->mapTo(Form5, QPoint(170, 65)));
    cases.emplace_back("ClientArea", Form5->ClientArea()->mapTo(Form5, QPoint(210, 50)));

    for (const auto& [name, point] : cases) {
        SCOPED_TRACE(name);
        StartAfresh();
        OpenSupport();
        ASSERT_EQ(NameOf(Form5->childAt(point)), name) << "what lies at the clicked point";
        WindowChanges recorder;

        ClickAt(Form5, point);

        EXPECT_EQ(recorder.steps, (QStringList{"Form5 hidden", "Form4 shown"}));
        EXPECT_EQ(VisibleWindows(), (QStringList{"Form1", "Form4"}));
        EXPECT_FALSE(Form1->Enabled);
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
    }
}

// Catches a way back through the support window that ends anywhere but in the
// enabled, focused game.
TEST_F(WindowsTest, SupportThenAClickThereThenAClickOnTheInformationWindowReturnsToTheGame)
{
    OpenSupport();
    ClickAt(Form5, CentreOf(Form5, Form5->Label2));
    Activate(Form4);
    ClickAt(Form4, CentreOf(Form4, Form4->Label3));

    EXPECT_EQ(VisibleWindows(), QStringList{"Form1"});
    EXPECT_TRUE(Form1->Enabled);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
}

// Catches a changed, trimmed or misspelt text, and text that assistive
// technology cannot read.
TEST_F(WindowsTest, EveryControlShowsItsExactTextAndReadsItOut)
{
    const std::tuple<TForm*, const char*, const char*> cases[] = {
        {Form3, "Label1", "Willkommen bei Ternio"},
        {Form3, "Button1", "Spielen"},
        {Form3, "Button3", "Anleitung"},
        {Form3, "Button2", "Ende"},
        {Form2, "Label1", "Willkommen bei Ternio"},
        {Form2, "Label2", "Hier ist nun die Spielanleitung für alle, die das Spiel nicht kennen:"},
        {Form2, "Label3",
         "Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 gelb; Spieler 2 grün)."},
        {Form2, "Label4",
         "Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es eine Reihe mit seiner Farbe zu "},
        {Form2, "Label5",
         "belegen. Eine Reihe besteht immer aus drei Feldern, also muß jedes Feld dieser Reihe dieselbe Farbe "},
        {Form2, "Label6", "haben. Jedes Feld kann nur eine Farbe haben!!! "},
        {Form2, "Label7",
         "Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es insgesamt 8 Kombinationen das "},
        {Form2, "Label8", "Spiel zu gewinnen."},
        {Form2, "Label9", "Ich hoffe Sie haben alles verstanden, sonst probieren Sie es einfach aus."},
        {Form2, "Button1", "Zum Spiel"},
        {Form4, "Label2", "Autor:                         Ternio-Team"},
        {Form4, "Label3", "Version:                      1.3"},
        {Form4, "Label4", "Freeware"},
        {Form4, "Label5", "Der Programmierer ist von jeglicher "},
        {Form4, "Label6", "Haftung ausgeschloßen."},
        {Form4, "Image1", "Programmsymbol"},
        {Form4, "Button1", "Support"},
        {Form5, "Label1", "Ternio-Team"},
        {Form5, "Label2", "support@example.org"},
        {Form5, "Label3", "ternio@example.org"},
    };
    for (const auto& [form, name, text] : cases) {
        SCOPED_TRACE(NameOf(form) + "." + name);
        auto* control = form->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull()) {
            EXPECT_EQ(label->text(), QString::fromUtf8(text));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(text));
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(text));
    }
}

// Catches the author's name drifting out of the column where the version number stands.
TEST_F(WindowsTest, TheAuthorLineLinesUpWithTheVersionLine)
{
    const QFontMetricsF metrics(Form4->Label2->font());
    const QString author = Form4->Label2->Caption;
    const QString version = Form4->Label3->Caption;
    const qreal authorColumn = metrics.horizontalAdvance(author.left(author.indexOf(u"Ternio-Team")));
    const qreal versionColumn = metrics.horizontalAdvance(version.left(version.indexOf(u"1.3")));
    EXPECT_LE(std::abs(authorColumn - versionColumn), metrics.horizontalAdvance(u' ') / 2)
        << authorColumn << " against " << versionColumn;
    EXPECT_EQ(Form4->Label2->x(), Form4->Label3->x());
}

// Catches a heading or button in the body font, or with a style missing or added.
TEST_F(WindowsTest, HeadingsAndTheirButtonsCarryTheirOwnFonts)
{
    struct Case {
        QWidget* control;
        QString family;
        int pixels;
        int weight;
        bool italicAndUnderlined;
        QColor colour;
    };
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const Case cases[] = {
        {Form3->Label1, FontFamiliesFor("Arial Black").constFirst(), 21, QFont::Black, true, text},
        {Form2->Label1, FontFamiliesFor("Arial Black").constFirst(), 16, QFont::Black, true, Qt::black},
        {Form2->Button1, FontFamiliesFor("Arial Black").constFirst(), 19, QFont::Black, false, text},
        {Form2->Label6, FontFamiliesFor("MS Sans Serif").constFirst(), 11, QFont::Normal, false, text},
        {Form4->Label4, FontFamiliesFor("Arial").constFirst(), 11, QFont::Bold, false, Qt::red},
        {Form4->Label3, FontFamiliesFor("MS Sans Serif").constFirst(), 11, QFont::Normal, false, text},
        {Form5->Label2, FontFamiliesFor("MS Sans Serif").constFirst(), 11, QFont::Normal, false, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.control->window()) + "." + NameOf(c.control));
        const QFont font = c.control->font();
        EXPECT_EQ(QFontInfo(font).family(), c.family);
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italicAndUnderlined);
        EXPECT_EQ(font.underline(), c.italicAndUnderlined);
        EXPECT_EQ(c.control->palette().color(c.control->foregroundRole()), c.colour);
    }
}

// Catches text cut off by its panel, its window or its button in the faces that
// stand in for the ones the forms name.
TEST_F(WindowsTest, EveryTextFitsInsideItsPlace)
{
    for (TForm* form : std::initializer_list<TForm*>{Form3, Form2, Form4, Form5}) {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            SCOPED_TRACE(NameOf(form) + "." + NameOf(label));
            const QWidget* parent = label->parentWidget();
            EXPECT_TRUE(parent->contentsRect().contains(label->geometry()))
                << "within " << parent->width() << "x" << parent->height();
            if (label->pixmap().isNull()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            }
        }
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            SCOPED_TRACE(NameOf(form) + "." + NameOf(button));
            EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
        }
    }
}

// Catches a button without its hint, or hints that never show when the mouse rests on it.
TEST_F(WindowsTest, TheStartWindowsButtonsShowTheirHints)
{
    OpenStartWindow();
    Activate(Form3);
    const std::pair<TButton*, const char*> cases[] = {
        {Form3->Button1, "Spiel starten"},
        {Form3->Button3, "Spielanleitung aufrufen"},
        {Form3->Button2, "Zurück zur Anmeldung"},
    };
    for (const auto& [button, hint] : cases) {
        SCOPED_TRACE(hint);
        EXPECT_EQ(button->Hint(), QString::fromUtf8(hint));
        const QPoint centre = button->rect().center();
        QHelpEvent rest(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &rest);
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(hint));
        QToolTip::hideText();
    }
}

// Catches the keyboard walking the buttons left to right instead of Spielen, Anleitung, Ende.
TEST_F(WindowsTest, TabOnTheStartWindowGoesFromSpielenToAnleitungToEnde)
{
    OpenStartWindow();
    Activate(Form3);
    Form3->Button1->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"Button1", "Button3", "Button2", "Button1"}));
}

// Catches the picture scaled, replaced, or without the program icon; panels with the wrong bevel; and a
// link-like address that is not, or the other address that is.
TEST_F(WindowsTest, PictureBevelsAndCursorsAreTheFormsOwn)
{
    const QImage icon = QIcon(QStringLiteral(":/MAINICON.ico")).pixmap(32, 32).toImage();
    EXPECT_EQ(Form4->Image1->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(Form4->Image1->pixmap().toImage(), icon);
    EXPECT_EQ(Form4->Image1->size(), QSize(33, 33));
    EXPECT_EQ(Form4->Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Form5->Panel1->frameShadow(), QFrame::Sunken);

    EXPECT_EQ(Form5->Label2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Form5->Label2->ShowHint);
    EXPECT_TRUE(Form5->Label2->toolTip().isEmpty());
    EXPECT_EQ(Form5->Label3->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
