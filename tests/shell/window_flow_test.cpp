// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The road through the windows as a whole: each window change in its order, the
// screen states and the ways between them, the states that mix through the
// shrunk game window, where entering the game puts its window, and every way the
// whole program is asked to end.

#include "game/ternio.h"
#include "platform/Application.h"
#include "scores/Auswert.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/WindowFlow.h"
#include "shell/support.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"
#include "tests/support/WorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>

namespace {

const QString kSurname = QStringLiteral("Muster");

// The game window's condition, in the words of the screen states.
QString GameWindow()
{
    return SizeOf(Form1) + (Form1->isVisible() ? ", shown" : ", hidden") + (Form1->Enabled ? ", enabled" : ", disabled");
}

// --- What a player does ------------------------------------------------------------

void Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void SignIn()
{
    Form7->Edit1->Text = kSurname;
    Form7->Edit2->Text = QStringLiteral("Max");
    Click(Form7->Button1);
}

// The game window's commands; while it is shrunk the player reaches them through
// its keyboard menu.
void Spielanleitung()
{
    Form1->Spielanleitung1->trigger();
}
void Info()
{
    Form1->findChild<TMenuItem*>("Info2")->trigger();
}
void Beenden()
{
    Form1->Beenden1->trigger();
}

// The window set right after start-up, with the message loop's first step done
// (the sign-in window shown), in a working directory of its own; the message
// box is answered by the test.
class WindowFlowTest : public testing::Test {
protected:
    void SetUp() override { StartAfresh(); }
    void TearDown() override
    {
        Application->MessageBoxResponder = nullptr;
        ResetTestApplication();
    }

    void StartAfresh()
    {
        ResetTestApplication();
        directory.Empty();
        ResetBoard();
        ScoreFileName.clear();
        questions.clear();
        answer = IDNO;
        CreateWindowSet();
        Application->ShowMainForm();
        Application->MessageBoxResponder = [this](const QString&, const QString& text, int) {
            questions << text;
            return answer;
        };
    }

    static void EnterGame()
    {
        SignIn();
        Click(Form3->Button1);
    }

    InWorkingDirectory directory;
    QStringList questions;
    int answer = IDNO;
};

// The windows a click on another cannot bury: each one showing that the window
// system keeps above another, as "Form4 above Form1".
QStringList HeldAbove()
{
    QStringList held;
    for (TForm* form : AllForms())
        if (const QWindow* window = form->windowHandle(); form->isVisible() && window && window->transientParent())
            for (TForm* below : AllForms())
                if (below->windowHandle() == window->transientParent())
                    held << form->objectName() + " above " + below->objectName();
    held.sort();
    return held;
}

// The windows showing, the game window's condition, and which windows stay above it.
struct Screen {
    QStringList visible;
    QString gameWindow;
    QStringList heldAbove = {};
};
bool operator==(const Screen& a, const Screen& b)
{
    return a.visible == b.visible && a.gameWindow == b.gameWindow && a.heldAbove == b.heldAbove;
}
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.visible.join(", ").toStdString() << " / game window " << screen.gameWindow.toStdString();
    if (!screen.heldAbove.isEmpty())
        *out << " / " << screen.heldAbove.join(", ").toStdString();
}
Screen Now()
{
    return {VisibleWindows(), GameWindow(), HeldAbove()};
}

// The screen states of the normal road.
const Screen kSignIn{{"Form1", "Form7"}, "shrunk, shown, enabled"};
const Screen kStart{{"Form1", "Form3"}, "shrunk, shown, enabled"};
const Screen kInstructionsFromStart{{"Form1", "Form2"}, "shrunk, shown, enabled"};
const Screen kInstructionsFromGame{{"Form2"}, "shrunk, hidden, enabled"};
const Screen kGame{{"Form1"}, "full, shown, enabled"};
const Screen kInformation{{"Form1", "Form4"}, "full, shown, disabled", {"Form4 above Form1"}};
const Screen kSupport{{"Form1", "Form5"}, "full, shown, disabled", {"Form5 above Form1"}};
const Screen kEvaluation{{"Form6"}, "full, hidden, enabled"};

struct Step {
    const char* what;
    std::function<void()> act;
    Screen after;
};

// --- Each command's window changes, in order -------------------------------------------

// Catches a game window shown before it is shrunk (the player would see it
// flash at full size), a start window its create handler leaves showing, or a
// main window shown before the window set is complete.
TEST_F(WindowFlowTest, StartUpShrinksTheGameWindowThenShowsItThenTheSignInWindow)
{
    ResetTestApplication();
    WindowChanges recorder(kSurname);
    CreateWindowSet();
    Application->ShowMainForm();
    EXPECT_EQ(recorder.steps, (QStringList{"Form1 shrunk", "Form1 shown", "Form7 shown"}));
    EXPECT_EQ(Now(), kSignIn);
    EXPECT_EQ(QPoint(Form1->Left, Form1->Top), kGameWindowAtStartUp);
}

// Catches a handler that changes the wrong window, changes them in another order,
// writes the score after showing the evaluation, or acts differently when the
// game window it acts on is still the shrunk one of start-up.
TEST_F(WindowFlowTest, EachCommandChangesTheWindowsInItsOrder)
{
    struct Case {
        const char* way;
        std::function<void()> open;
        std::function<void()> act;
        QStringList steps;
    };
    const QStringList instructions{"Form2 shown", "Form1 shrunk", "Form1 hidden"};
    const QStringList information{"Form4 shown", "Form1 disabled"};
    const QStringList leaving{"score file written", "Form6 shown", "Form1 hidden"};
    const auto nothing = [] {};
    const Case cases[] = {
        {"sign-in, Anmelden", nothing, SignIn, {"Form3 shown", "Form7 hidden"}},
        {"sign-in, Anmelden without a first name", nothing,
         [] {
             Form7->Edit1->Text = kSurname;
             Click(Form7->Button1);
         },
         {}},
        {"game, Spielanleitung", EnterGame, Spielanleitung, instructions},
        {"game, a click on the status bar", EnterGame,
         [] {
             ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
             const QPoint panel = Form1->StatusBar1->PanelRect(7).center();
             QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, Form1->StatusBar1->mapTo(Form1, panel));
         },
         instructions},
        {"game, Info", EnterGame, Info, information},
        {"game, Beenden", EnterGame, Beenden, leaving},
        {"game, close box", EnterGame, [] { Form1->close(); }, leaving},
        {"shrunk game window during the sign-in, Spielanleitung", nothing, Spielanleitung,
         {"Form2 shown", "Form1 hidden"}},
        {"shrunk game window during the sign-in, Info", nothing, Info, information},
        {"information window opened from the shrunk game window, a click on it", Info,
         [] { Click(Form4->Label3); }, {"Form4 hidden", "Form1 enabled"}},
        {"shrunk game window during the start, Beenden", SignIn, Beenden, leaving},
        {"shrunk game window during the start, close box", SignIn, [] { Form1->close(); }, leaving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StartAfresh();
        c.open();
        WindowChanges recorder(kSurname);
        c.act();
        EXPECT_EQ(recorder.steps, c.steps);
        EXPECT_EQ(LastHaltExitCode(), -1);
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
        EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
    }
}

// Catches leaving before anyone signed in that changes a window before the
// question, goes on after "Nein", or writes a file after "Ja".
TEST_F(WindowFlowTest, LeavingBeforeAnyoneSignedInChangesNoWindowUntilThePlayersSayJa)
{
    const std::pair<int, QStringList> cases[] = {
        {IDNO, {}},
        {IDYES, {"Form6 shown", "Form1 hidden"}},
    };
    for (const auto& [reply, steps] : cases) {
        SCOPED_TRACE(reply == IDYES ? "Ja" : "Nein");
        StartAfresh();
        answer = reply;
        WindowChanges recorder(kSurname);
        Form1->close();
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(recorder.steps, steps);
        EXPECT_TRUE(directory.Files().isEmpty());
        EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
    }
    EXPECT_EQ(VisibleWindows(), (QStringList{"Form6", "Form7"})) << "the evaluation beside the sign-in window";
}

// --- The screen states -------------------------------------------------------------------

// Two walks along the normal road that between them take every way into and out
// of every screen state. Catches a way that leads to the wrong state, leaves a
// window behind, or leaves the game window in the wrong size, visibility or
// enabling; one that lets a click on the disabled game window bury the
// information or support window, or keeps a window above it once it is given
// back; and an end that writes the score twice.
TEST_F(WindowFlowTest, TheNormalRoadMovesThroughTheScreenStates)
{
    const std::vector<Step> walks[] = {
        {
            {"Anmelden", SignIn, kStart},
            {"start window, Ende", [] { Click(Form3->Button2); }, kSignIn},
            {"Anmelden again", [] { Click(Form7->Button1); }, kStart},
            {"start window, close box", [] { Form3->close(); }, kSignIn},
            {"Anmelden once more", [] { Click(Form7->Button1); }, kStart},
            {"Anleitung", [] { Click(Form3->Button3); }, kInstructionsFromStart},
            {"instructions, close box", [] { Form2->close(); }, kGame},
            {"Info", Info, kInformation},
            {"Support", [] { Click(Form4->Button1); }, kSupport},
            {"support window, close box", [] { Form5->close(); }, kInformation},
            {"Support again", [] { Click(Form4->Button1); }, kSupport},
            {"a click on the support window", [] { Click(Form5->Label1); }, kInformation},
            {"a click on the information window", [] { Click(Form4->Label2); }, kGame},
            {"Spielanleitung", Spielanleitung, kInstructionsFromGame},
            {"Zum Spiel", [] { Click(Form2->Button1); }, kGame},
            {"Info again", Info, kInformation},
            {"information window, close box", [] { Form4->close(); }, kGame},
            {"game window, close box", [] { Form1->close(); }, kEvaluation},
        },
        {
            {"Anmelden", SignIn, kStart},
            {"Spielen", [] { Click(Form3->Button1); }, kGame},
            {"a click on the status bar",
             [] {
                 ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
                 const QPoint panel = Form1->StatusBar1->PanelRect(0).center();
                 QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, Form1->StatusBar1->mapTo(Form1, panel));
             },
             kInstructionsFromGame},
            {"instructions, close box", [] { Form2->close(); }, kGame},
            {"a move", [] { Click(Form1->Edit5); }, kGame},
            {"Beenden", Beenden, kEvaluation},
        },
    };
    const std::function<void()> endings[] = {
        [] { NewestEvaluationWindow()->close(); },
        [] { Click(NewestEvaluationWindow()->Button1); },
    };
    for (std::size_t walk = 0; walk < std::size(walks); ++walk) {
        SCOPED_TRACE("walk " + std::to_string(walk + 1));
        StartAfresh();
        for (const Step& step : walks[walk]) {
            SCOPED_TRACE(step.what);
            step.act();
            ASSERT_EQ(Now(), step.after);
            ASSERT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
        }
        ASSERT_TRUE(QFile::remove(kSurname)) << "leaving wrote the score";
        endings[walk]();
        EXPECT_EQ(LastHaltExitCode(), 0);
        EXPECT_EQ(Form1, nullptr);
        EXPECT_TRUE(directory.Files().isEmpty()) << "the end writes nothing";
    }
}

// --- The states that mix through the shrunk game window ------------------------------------

// Before the game is first entered the shrunk game window is an ordinary
// window; its commands do what they always do, whatever else shows. Catches a
// handler that looks at the state first, hides or restores a window it has no
// business with, or fails where the focus goes to the shrunk window; a window
// that a click on the disabled shrunk window could bury; and a road that does
// not go on normally afterwards.
TEST_F(WindowFlowTest, TheShrunkGameWindowsCommandsMixTheStatesAndTheRoadGoesOn)
{
    const auto spielen = [] { Click(Form3->Button1); };
    const auto zumSpiel = [] { Click(Form2->Button1); };
    const struct {
        const char* way;
        std::vector<Step> steps;
    } cases[] = {
        {"instructions from the shrunk window during the sign-in",
         {
             {"Spielanleitung", Spielanleitung, {{"Form2", "Form7"}, "shrunk, hidden, enabled"}},
             {"Zum Spiel", zumSpiel, {{"Form1", "Form7"}, "full, shown, enabled"}},
             {"Anmelden", SignIn, {{"Form1", "Form3"}, "full, shown, enabled"}},
             {"Spielen", spielen, kGame},
             {"Beenden", Beenden, kEvaluation},
         }},
        {"instructions from the shrunk window during the start",
         {
             {"Anmelden", SignIn, kStart},
             {"Spielanleitung", Spielanleitung, {{"Form2", "Form3"}, "shrunk, hidden, enabled"}},
             {"Spielen", spielen, {{"Form1", "Form2"}, "full, shown, enabled"}},
             {"Zum Spiel", zumSpiel, kGame},
         }},
        {"information from the shrunk window during the start",
         {
             {"Anmelden", SignIn, kStart},
             {"Info", Info,
              {{"Form1", "Form3", "Form4"}, "shrunk, shown, disabled", {"Form3 above Form1", "Form4 above Form1"}}},
             {"Support", [] { Click(Form4->Button1); },
              {{"Form1", "Form3", "Form5"}, "shrunk, shown, disabled", {"Form3 above Form1", "Form5 above Form1"}}},
             {"support window, close box", [] { Form5->close(); },
              {{"Form1", "Form3", "Form4"}, "shrunk, shown, disabled", {"Form3 above Form1", "Form4 above Form1"}}},
             {"information window, close box", [] { Form4->close(); }, kStart},
             {"Spielen", spielen, kGame},
         }},
        {"leaving from the shrunk window before anyone signed in, Nein",
         {
             {"Beenden", Beenden, kSignIn},
             {"Anmelden", SignIn, kStart},
             {"Spielen", spielen, kGame},
             {"Beenden", Beenden, kEvaluation},
         }},
        {"leaving from the shrunk window after a sign-in",
         {
             {"Anmelden", SignIn, kStart},
             {"Beenden", Beenden, {{"Form3", "Form6"}, "shrunk, hidden, enabled"}},
             {"Spielen", spielen, {{"Form1", "Form6"}, "full, shown, enabled"}},
             {"Beenden again", Beenden, {{"Form6", "Form6"}, "full, hidden, enabled"}},
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        StartAfresh();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            step.act();
            ASSERT_EQ(Now(), step.after);
            ASSERT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
        }
    }
    EXPECT_EQ(Form1->OwnedForms().size(), 2u) << "each leaving creates a further evaluation window";
}

// --- Where entering the game puts its window --------------------------------------------

// Every way into the game, with the game window as start-up left it and after
// the player dragged it elsewhere and resized it while it showed. Catches a
// restore that keeps the player's place or size, one that places the client
// area instead of the frame, and one that misses a window shown only by a later
// step.
TEST_F(WindowFlowTest, EveryWayIntoTheGameRestoresItsWindowToTheCommonCorner)
{
    struct Case {
        const char* way;
        std::function<void()> whileItShows;  // the player may move the window after this
        std::function<void()> then;
        std::function<void()> enter;
    };
    const auto nothing = [] {};
    const auto spielen = [] { Click(Form3->Button1); };
    const auto zumSpiel = [] { Click(Form2->Button1); };
    const auto closeInstructions = [] { Form2->close(); };
    const auto anleitung = [] { Click(Form3->Button3); };
    const Case cases[] = {
        {"Spielen", SignIn, nothing, spielen},
        {"Zum Spiel, instructions from the start window", SignIn, anleitung, zumSpiel},
        {"close box, instructions from the start window", SignIn, anleitung, closeInstructions},
        {"Zum Spiel, instructions from the game", EnterGame, Spielanleitung, zumSpiel},
        {"close box, instructions from the game", EnterGame, Spielanleitung, closeInstructions},
        {"Zum Spiel, instructions from the shrunk window during the sign-in", nothing, Spielanleitung, zumSpiel},
        {"Spielen, instructions from the shrunk window during the start", SignIn, Spielanleitung, spielen},
        {"Spielen, the game window restored during the sign-in already",
         [] {
             Spielanleitung();
             Click(Form2->Button1);
         },
         SignIn, spielen},
    };
    for (const Case& c : cases) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(std::string(c.way) + (moved ? ", moved and resized" : ""));
            StartAfresh();
            c.whileItShows();
            if (moved) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
                // The player drags the frame: the window system reports the new geometry.
                Form1->windowHandle()->setGeometry(40, 50, 300, 200);
                ASSERT_TRUE(QTest::qWaitFor([] { return Form1->Left < 100 && Form1->Width == 308; }));
            }
            c.then();

            c.enter();

            EXPECT_EQ(BoundsOf(Form1), kFullBounds);
            EXPECT_EQ(Form1->frameGeometry().topLeft(), kFullBounds.topLeft()) << "the frame at the corner";
            EXPECT_EQ(Form1->ClientArea()->size(), QSize(536, 329)) << "the client area below the menu bar";
            EXPECT_TRUE(Form1->isVisible());
            EXPECT_TRUE(Form1->Enabled);
            EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
        }
    }
}

// --- The whole program asked to end ---------------------------------------------------------

// In every state, also the mixed ones, a close request to the application as a
// whole and the end of the desktop session. Catches a request that closes the
// windows one by one (the game window's close would save and show the
// evaluation), runs any close handler but the sign-in window's, writes a file,
// shows or creates a window, or ends with another exit code.
TEST_F(WindowFlowTest, TheWholeProgramAskedToEndHaltsAtOnceInEveryState)
{
    const auto spielen = [] { Click(Form3->Button1); };
    const std::pair<const char*, std::vector<std::function<void()>>> states[] = {
        {"sign-in", {}},
        {"start", {SignIn}},
        {"instructions from the start window", {SignIn, [] { Click(Form3->Button3); }}},
        {"game, with a move made", {EnterGame, [] { Click(Form1->Edit1); }}},
        {"instructions from the game", {EnterGame, Spielanleitung}},
        {"information", {EnterGame, Info}},
        {"support", {EnterGame, Info, [] { Click(Form4->Button1); }}},
        {"evaluation", {EnterGame, Beenden}},
        {"instructions beside the sign-in window", {Spielanleitung}},
        {"game window restored beside the sign-in window", {Spielanleitung, [] { Click(Form2->Button1); }}},
        {"information beside the start window", {SignIn, Info}},
        {"evaluation beside the start window", {SignIn, Beenden}},
        {"evaluation beside the game window", {SignIn, Beenden, spielen}},
    };
    const struct {
        const char* name;
        std::function<void()> ask;
        QStringList closeHandlers;  // that run
    } requests[] = {
        {"close request to the application",
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         },
         {"Form7"}},
        {"end of the desktop session",
         [] {
             auto* session = qApp->findChild<QSessionManager*>();
             ASSERT_NE(session, nullptr);
             try {
                 Q_EMIT qApp->commitDataRequest(*session);
             } catch (const HaltSignal&) {
                 // The test's halt unwinds instead of ending the process.
             }
         },
         {}},
    };
    for (const auto& [state, road] : states) {
        for (const auto& request : requests) {
            SCOPED_TRACE(std::string(request.name) + " during " + state);
            StartAfresh();
            for (const auto& step : road)
                step();
            ASSERT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
            directory.Empty();
            QStringList closed;
            for (TForm* form : AllForms()) {
                form->OnClose = [&closed, name = form->objectName(), original = form->OnClose](
                                    TObject* sender, TCloseAction& action) {
                    closed << name;
                    if (original)
                        original(sender, action);
                };
            }
            WindowChanges recorder(kSurname);

            request.ask();

            EXPECT_EQ(LastHaltExitCode(), 0);
            EXPECT_EQ(Form7, nullptr) << "the windows are gone";
            EXPECT_EQ(closed, request.closeHandlers);
            EXPECT_TRUE(recorder.steps.filter(" shown").isEmpty()) << recorder.steps.join(", ").toStdString();
            EXPECT_EQ(recorder.EvaluationWindowsCreated(), 0u);
            EXPECT_TRUE(directory.Files().isEmpty());
            EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
            EXPECT_TRUE(ReportedErrors().isEmpty()) << ReportedErrors().join('\n').toStdString();
        }
    }
}

}  // namespace
