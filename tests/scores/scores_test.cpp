// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Players and scores: the score file, the sign-in, leaving the game and the
// evaluation window, on real widgets in a working directory of their own.

#include "game/ternio.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "scores/Auswert.h"
#include "scores/Score.h"
#include "scores/ScoreFile.h"
#include "scores/anmeld.h"
#include "shell/Abfrage.h"
#include "shell/WindowFlow.h"
#include "tests/support/ClaimProbe.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"
#include "tests/support/WorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

std::optional<QByteArray> ReadFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// --- The score file -----------------------------------------------------------

// Catches a line-break form misread, a fourth line not ignored, a missing line not
// read as empty text, lines not kept as written, and bytes above 0x7F not read as
// the Western code page; and the failing line misnamed in the message.
TEST(ScoreFile, ReadsThreeLinesInAnyLineBreakFormAndConvertsThemAll)
{
    InWorkingDirectory directory;
    const struct {
        const char* name;
        QByteArray bytes;
        std::array<QString, 3> lines;
        std::array<std::int32_t, 3> counts;
        QString error;  // empty where the file reads
    } cases[] = {
        {"CR LF", "3\r\n0\r\n12\r\n", {"3", "0", "12"}, {3, 0, 12}, {}},
        {"lone LF, last line without break", "3\n0\n12", {"3", "0", "12"}, {3, 0, 12}, {}},
        {"lone CR", "3\r0\r12\r", {"3", "0", "12"}, {3, 0, 12}, {}},
        {"mixed", "3\r\n0\n12\r", {"3", "0", "12"}, {3, 0, 12}, {}},
        {"a fourth line", "1\r\n2\r\n3\r\nNotiz\r\n", {"1", "2", "3"}, {1, 2, 3}, {}},
        {"blanks, plus sign, hex", "  +5\r\n$1F\r\n-3\r\n", {"  +5", "$1F", "-3"}, {5, 31, -3}, {}},
        {"two lines", "1\r\n2\r\n", {}, {}, "'' ist kein gültiger Integerwert"},
        {"empty file", "", {}, {}, "'' ist kein gültiger Integerwert"},
        {"blank after the digits", "1 \r\n2\r\n3\r\n", {}, {}, "'1 ' ist kein gültiger Integerwert"},
        {"second line no number", "1\r\nzwei\r\n3\r\n", {}, {}, "'zwei' ist kein gültiger Integerwert"},
        {"byte above 0x7F", "5\x80\r\n0\r\n0\r\n", {}, {}, "'5€' ist kein gültiger Integerwert"},
    };
    for (const auto& c : cases) {
        WriteFile("Muster", c.bytes);
        try {
            const StoredScore score = ReadScoreFile("Muster");
            EXPECT_TRUE(c.error.isEmpty()) << c.name;
            EXPECT_EQ(score.Lines, c.lines) << c.name;
            EXPECT_EQ(score.Counts, c.counts) << c.name;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.error) << c.name;
        }
    }
}

// Catches a surname that reaches out of the working directory accepted, or an
// ordinary one refused.
TEST(ScoreFile, ASurnameNamesAFileInTheWorkingDirectoryOnly)
{
    for (const char* surname : {"Müller", "van der Berg", "   ", "O'Neill", "St. Just", "..", ".hidden", "Ætzel"})
        EXPECT_TRUE(IsScoreFileName(QString::fromUtf8(surname))) << surname;
    for (const char* surname : {"a/b", "../x", "/tmp/x", "a\\b", "..\\x", "Tab\tName", "Zeile\n", "\x7f", "\u0085"})
        EXPECT_FALSE(IsScoreFileName(QString::fromUtf8(surname))) << surname;
}

// --- The running score ----------------------------------------------------------

// Catches a count that wraps round to the most negative number or stops early,
// a text kept as the file gave it once its count went up, another count
// touched, and a change that whatever shows the score is not told of.
TEST(RunningScoreTest, CountingOnceAddsOneWritesItInDecimalAndStopsAtTheTop)
{
    const struct {
        const char* text;
        std::int32_t value;
        const char* counted;
        std::int32_t countedValue;
    } cases[] = {
        {"0", 0, "1", 1},
        {"-1", -1, "0", 0},
        {"  +5", 5, "6", 6},
        {"$1F", 31, "32", 32},
        {"-2147483648", INT32_MIN, "-2147483647", INT32_MIN + 1},
        {"2147483646", INT32_MAX - 1, "2147483647", INT32_MAX},
        {"2147483647", INT32_MAX, "2147483647", INT32_MAX},
    };
    for (const auto& c : cases) {
        Score score;
        int changes = 0;
        score.OnChange = [&changes] { ++changes; };
        score.Take({{"007", c.text, "9"}, {7, c.value, 9}});
        score.CountOnce(Player2Wins);
        EXPECT_EQ(score.Text(Player1Wins) + '|' + score.Text(Player2Wins) + '|' + score.Text(DrawCount),
                  QStringLiteral("007|%1|9").arg(c.counted))
            << c.text;
        EXPECT_EQ(score.Value(Player2Wins), c.countedValue) << c.text;
        EXPECT_EQ(score.Value(Player1Wins) + score.Value(DrawCount), 16) << c.text;
        EXPECT_EQ(changes, 2) << c.text;
    }
}

// --- Sign-in ----------------------------------------------------------------------

// The window set as start-up leaves it, in a working directory of its own, with
// the message box answered by the test.
class ScoresTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        ResetBoard();
        ScoreFileName.clear();
        CreateWindowSet();
        Application->ShowMainForm();
        Application->MessageBoxResponder = [this](const QString& caption, const QString& text, int flags) {
            questions << caption + ": " + text;
            questionFlags = flags;
            return answer;
        };
    }
    void TearDown() override
    {
        Application->MessageBoxResponder = nullptr;
        ResetTestApplication();
    }

    static void SignIn(const QString& surname, const QString& firstName = "Max")
    {
        Form7->Edit1->Text = surname;
        Form7->Edit2->Text = firstName;
        QTest::mouseClick(Form7->Button1, Qt::LeftButton);
    }
    // The start window's "Ende": back to the sign-in.
    static void BackToSignIn() { QTest::mouseClick(Form3->Button2, Qt::LeftButton); }
    static QString Score()
    {
        const TStatusPanels& panels = Form1->StatusBar1->Panels;
        return panels[1]->Text + '|' + panels[3]->Text + '|' + panels[5]->Text;
    }
    static QString Counters()
    {
        return QStringLiteral("%1|%2|%3")
            .arg(RunningScore.Value(Player1Wins))
            .arg(RunningScore.Value(Player2Wins))
            .arg(RunningScore.Value(DrawCount));
    }
    static void SetScore(const QString& p1, const QString& p2, const QString& draws)
    {
        RunningScore.Take({{p1, p2, draws}, {StrToInt(p1), StrToInt(p2), StrToInt(draws)}});
    }

    InWorkingDirectory directory;
    QStringList questions;
    int questionFlags = 0;
    int answer = IDNO;
};

// Catches a sign-in window whose fields a screen reader cannot name or tell
// the hint with, or whose keyboard order, hints or texts change.
TEST_F(ScoresTest, TheSignInWindowsFieldsCarryTheirNamesHintsTextsAndKeyboardOrder)
{
    EXPECT_EQ(Form7->Edit1->accessibleName(), "Nachname");
    EXPECT_EQ(Form7->Edit2->accessibleName(), "Vorname");
    EXPECT_EQ(Form7->Label1->Caption(), "Nachname:");
    EXPECT_EQ(Form7->Label2->Caption(), "Vorname:");
    EXPECT_EQ(Form7->Label3->Caption(),
              "Bitte benutzen sie immer den gleichen Namen, wenn sie ihr Spiel fortsetzen wollen!");
    EXPECT_EQ(Form7->Edit1->accessibleDescription(), Form7->Label3->Caption());
    EXPECT_EQ(Form7->Edit2->accessibleDescription(), Form7->Label3->Caption());
    EXPECT_TRUE(Form7->Label4->Caption().isEmpty());
    EXPECT_EQ(Form7->Button1->toolTip(), "Anmeldung beenden");
    EXPECT_EQ(Form7->Button2->toolTip(), "Programm beenden");
    EXPECT_EQ(Form7->Edit1->geometry(), QRect(128, 40, 121, 21));
    EXPECT_EQ(Form7->Button2->geometry(), QRect(280, 88, 75, 25));

    ASSERT_TRUE(QTest::qWaitForWindowActive(Form7));
    Form7->Edit1->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Edit1", "Edit2", "Button1", "Button2", "Edit1"}));
}

// Catches a sign-in that goes on with a field empty, changes anything but the
// message, or takes a surname of blanks for empty.
TEST_F(ScoresTest, AnEmptyFieldKeepsTheSignInWindowWithItsMessage)
{
    ScoreFileName = "Vorher";
    const std::pair<QString, QString> cases[] = {{"", ""}, {"Muster", ""}, {"", "Max"}};
    for (const auto& [surname, firstName] : cases) {
        Form7->Label4->Caption = "";
        SignIn(surname, firstName);
        EXPECT_EQ(Form7->Label4->Caption(), "Bitte alle Felder ausfüllen!");
        EXPECT_EQ(ScoreFileName, "Vorher");
        EXPECT_TRUE(Form7->Visible);
        EXPECT_FALSE(Form3->Visible);
    }
    SignIn("   ", " ");
    EXPECT_EQ(ScoreFileName, "   ");
    EXPECT_TRUE(Form3->Visible);
}

// Catches a surname that reads or writes outside the working directory.
TEST_F(ScoresTest, ASurnameWithAPathSeparatorOrControlCharacterIsRefused)
{
    QDir(directory.Path()).mkdir("Spiel");
    WriteFile(directory.Path() + "/x", "7\r\n7\r\n7\r\n");
    QDir::setCurrent(directory.Path() + "/Spiel");
    for (const QString& surname : QStringList{"../x", directory.Path() + "/x", "..\\x", "Mus\tter"}) {
        Form7->Label4->Caption = "";
        SignIn(surname);
        EXPECT_EQ(Form7->Label4->Caption(), "Bitte kein / oder \\ im Nachnamen!") << surname.toStdString();
        EXPECT_TRUE(ScoreFileName.isEmpty());
        EXPECT_EQ(Score(), "0|0|0");
        EXPECT_TRUE(Form7->Visible);
        EXPECT_FALSE(Form3->Visible);
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Two games in one folder under one surname: the one that left last would write
// over the wins of the other. Catches a sign-in under a surname another game
// here plays under that goes on, reads its file (a malformed one would report an
// error), changes the score, the file name or the claim on the name signed in
// before; and a refusal that outlives the other game.
TEST_F(ScoresTest, ASurnameAnotherGameHerePlaysUnderIsRefusedAndNothingElseHappens)
{
    SignIn("Alt");
    BackToSignIn();
    SetScore("4", "5", "6");
    WriteFile("Muster", "kein Spielstand\r\n");
    ClaimProbe other;
    ASSERT_EQ(other.Start(directory.Path(), {"Muster"}), QStringList{"granted"});

    SignIn("Muster");

    EXPECT_EQ(Form7->Label4->Caption(), "Dieser Name wird schon in einem anderen Spiel benutzt!");
    EXPECT_TRUE(ReportedErrors().isEmpty()) << "the file was read";
    EXPECT_TRUE(Form7->Visible);
    EXPECT_FALSE(Form3->Visible);
    EXPECT_EQ(ScoreFileName, "Alt");
    EXPECT_EQ(Score(), "4|5|6");
    EXPECT_EQ(Counters(), "4|5|6");
    EXPECT_EQ(ReadFile("Muster"), "kein Spielstand\r\n");
    ClaimProbe third;
    EXPECT_EQ(third.Start(directory.Path(), {"Alt"}), QStringList{"refused"}) << "the claim on Alt was given up";

    other.Kill();
    WriteFile("Muster", "1\r\n2\r\n3\r\n");
    SignIn("Muster");
    EXPECT_EQ(ScoreFileName, "Muster");
    EXPECT_EQ(Score(), "1|2|3");
    EXPECT_TRUE(Form3->Visible);
}

// The focus stays on "Anmelden" when a sign-in fails. Catches a message that a
// blind player would not hear, would hear twice, or would hear only the first
// time it comes, and a successful sign-in that says anything.
TEST_F(ScoresTest, AScreenReaderHearsEachMessageOfTheSignIn)
{
    ScreenReaderLog log;
    ClaimProbe other;
    ASSERT_EQ(other.Start(directory.Path(), {"Muster"}), QStringList{"granted"});
    const struct {
        QString surname, firstName, said;
    } cases[] = {
        {"", "", "Bitte alle Felder ausfüllen!"},
        {"Frei", "", "Bitte alle Felder ausfüllen!"},
        {"a/b", "Max", "Bitte kein / oder \\ im Nachnamen!"},
        {"Muster", "Max", "Dieser Name wird schon in einem anderen Spiel benutzt!"},
        {"Frei", "Max", ""},
    };
    for (const auto& c : cases) {
        SignIn(c.surname, c.firstName);
        EXPECT_EQ(log.Take(), c.said.isEmpty() ? QStringList{} : QStringList{c.said}) << c.surname.toStdString();
    }
    EXPECT_TRUE(Form3->Visible);
}

// Where no claim can be held (here: a file stands where the only place for it
// should be), another game could sign in under the same surname. Catches a
// sign-in that goes on without a word, one that tells the player and does not
// let them go on, and one that tells them at every sign-in of the run.
TEST_F(ScoresTest, WhereNoClaimCanBeHeldThePlayerIsToldOnceAndGoesOn)
{
    QTemporaryDir folder;
    const QString noPlace = folder.filePath(QStringLiteral("Datei"));
    WriteFile(noPlace, "");
    const std::vector<QByteArray> places = ScoreClaim::UserPlaces();
    ScoreClaim::SetUserPlaces({QFile::encodeName(noPlace)});
    const auto restore = qScopeGuard([places] { ScoreClaim::SetUserPlaces(places); });
    ScreenReaderLog log;

    SignIn("Muster");
    EXPECT_EQ(Form7->Label4->Caption(), "Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden.");
    EXPECT_EQ(log.Take(), QStringList{"Doppelte Anmeldung nicht verhinderbar! Nochmals anmelden."});
    EXPECT_TRUE(Form7->Visible);
    EXPECT_FALSE(Form3->Visible);
    EXPECT_TRUE(ScoreFileName.isEmpty());

    SignIn("Muster");
    EXPECT_TRUE(Form3->Visible);
    EXPECT_EQ(ScoreFileName, "Muster");
    BackToSignIn();
    SignIn("Neu");
    EXPECT_TRUE(Form3->Visible) << "told once a run";
    EXPECT_EQ(log.Take(), QStringList{});
}

// Catches a second sign-in under the name this game holds that refuses itself,
// and a claim that does not move with the file name: kept on a name given up,
// or moved to one whose file could not be read.
TEST_F(ScoresTest, TheClaimMovesWithTheFileNameAndSigningInAgainIsNeverRefused)
{
    SignIn("Muster");
    BackToSignIn();
    SignIn("Muster");
    EXPECT_TRUE(Form3->Visible);
    EXPECT_TRUE(Form7->Label4->Caption().isEmpty());

    BackToSignIn();
    SignIn("Neu");
    ASSERT_EQ(ScoreFileName, "Neu");
    BackToSignIn();
    WriteFile("Notizen", "Einkaufsliste\r\n");
    SignIn("Notizen");
    ASSERT_EQ(ReportedErrors().size(), 1);
    ASSERT_EQ(ScoreFileName, "Neu");

    ClaimProbe other;
    EXPECT_EQ(other.Start(directory.Path(), {"Muster", "Notizen", "Neu"}), (QStringList{"granted", "granted", "refused"}));
}

// Catches the start window not shown, the sign-in window not hidden, or the
// score changed, when the surname has no file yet.
TEST_F(ScoresTest, ANewSurnameGoesOnToTheStartWindowWithTheScoreAsItWas)
{
    SignIn("Muster");
    EXPECT_EQ(ScoreFileName, "Muster");
    EXPECT_TRUE(Form3->Visible);
    EXPECT_FALSE(Form7->Visible);
    EXPECT_EQ(Score(), "0|0|0");
    EXPECT_TRUE(directory.Files().isEmpty()) << "nothing is written at sign-in";
}

// Catches panels that do not show the lines as written, and counters not converted.
TEST_F(ScoresTest, AStoredScoreComesIntoThePanelsAsWrittenAndIntoTheCounters)
{
    WriteFile("Muster", "  +5\r\n$1F\r\n-3\r\n");
    SignIn("Muster");
    EXPECT_EQ(Score(), "  +5|$1F|-3");
    EXPECT_EQ(Counters(), "5|31|-3");
    EXPECT_TRUE(Form3->Visible);
}

// Catches a sign-in under a surname without a score file, after going back
// from the start window, that keeps the panels and counters the surname before
// it loaded: leaving would write that player's wins under the new name.
TEST_F(ScoresTest, ANewSurnameAfterGoingBackStartsFromNothing)
{
    WriteFile("Schmidt", "5\r\n3\r\n2\r\n");
    SignIn("Schmidt");
    BackToSignIn();
    SignIn("Neumann");
    EXPECT_EQ(ScoreFileName, "Neumann");
    EXPECT_EQ(Score(), "0|0|0");
    EXPECT_EQ(Counters(), "0|0|0");
    EXPECT_TRUE(Form3->Visible);

    QTest::mouseClick(Form3->Button1, Qt::LeftButton);  // "Spielen"
    Form1->Beenden1->trigger();
    EXPECT_EQ(ReadFile("Neumann"), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(ReadFile("Schmidt"), "5\r\n3\r\n2\r\n");
}

// A file named like the surname that is no score file must change nothing at
// all, so that leaving can never overwrite it with a score. Catches a load that
// half happens: panels, counters or file name taken from it.
TEST_F(ScoresTest, AFileThatIsNoScoreFileChangesNothing)
{
    WriteFile("Muster", "4\r\n5\r\n6\r\n");
    SignIn("Muster");
    BackToSignIn();
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"Notizen", "Einkaufsliste\r\nMilch\r\n", "Ternio: 'Einkaufsliste' ist kein gültiger Integerwert."},
        {"Zwei", "1\r\n2\r\n", "Ternio: '' ist kein gültiger Integerwert."},
        {"Drei", "1\r\n2\r\ndrei\r\n", "Ternio: 'drei' ist kein gültiger Integerwert."},
    };
    for (const auto& c : cases) {
        WriteFile(c.name, c.bytes);
        ReportedErrors().clear();
        SignIn(c.name);
        EXPECT_EQ(ReportedErrors(), QStringList{c.error}) << c.name;
        EXPECT_EQ(Score(), "4|5|6") << c.name;
        EXPECT_EQ(Counters(), "4|5|6") << c.name;
        EXPECT_EQ(ScoreFileName, "Muster") << c.name;
        EXPECT_TRUE(Form7->Visible) << c.name;
        EXPECT_FALSE(Form3->Visible) << c.name;
        EXPECT_EQ(ReadFile(c.name), c.bytes) << c.name;
    }
}

// Catches the sign-in window's "Ende" ending the program another way than through halt.
TEST_F(ScoresTest, EndeOnTheSignInWindowHalts)
{
    QTest::mouseClick(Form7->Button2, Qt::LeftButton);
    EXPECT_EQ(LastHaltExitCode(), 0);
    EXPECT_EQ(Form7, nullptr);
    EXPECT_TRUE(directory.Files().isEmpty());
}

// --- Leaving the game ---------------------------------------------------------------

// Catches other bytes than three lines each ended by CR LF, panel texts converted
// on the way, and a file not replaced whole.
TEST_F(ScoresTest, LeavingWritesThePanelTextsAsThreeLinesEndingInCrLf)
{
    const struct {
        const char* name;
        QByteArray before;  // the file at sign-in, if any
        std::array<QString, 3> panels;
        QByteArray after;
    } cases[] = {
        {"Beispiel", {}, {"3", "0", "12"}, "3\r\n0\r\n12\r\n"},
        {"OhneSpiel", {}, {"0", "0", "0"}, "0\r\n0\r\n0\r\n"},
        {"Unverändert", "  +5\r\n$1F\r\n-3\r\nNotiz\r\n", {}, "  +5\r\n$1F\r\n-3\r\n"},
        {"Länger", "1000000\r\n2000000\r\n3000000\r\n", {"1", "2", "3"}, "1\r\n2\r\n3\r\n"},
    };
    for (const auto& c : cases) {
        ResetTestApplication();
        CreateWindowSet();
        if (!c.before.isNull())
            WriteFile(QString::fromUtf8(c.name), c.before);
        SignIn(QString::fromUtf8(c.name));
        if (!c.panels[0].isEmpty())
            SetScore(c.panels[0], c.panels[1], c.panels[2]);
        Form1->Beenden1->trigger();
        EXPECT_EQ(ReadFile(QString::fromUtf8(c.name)), c.after) << c.name;
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
    EXPECT_TRUE(questions.isEmpty());
}

// Catches leaving that misses a step or takes them in another order: the file,
// a new evaluation window owned by the game window and in front, the game
// window hidden. The close box must do the same.
TEST_F(ScoresTest, LeavingByMenuShortcutOrCloseBoxShowsTheEvaluationInTheGamesPlace)
{
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"menu", [] { Form1->Beenden1->trigger(); }},
        {"Strg+B", [] { QTest::keyClick(Form1, Qt::Key_B, Qt::ControlModifier); }},
        {"close box", [] { Form1->close(); }},
    };
    for (const auto& [name, command] : commands) {
        ResetTestApplication();
        CreateWindowSet();
        SignIn("Muster");
        Restore();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1)) << name;
        SetScore("2", "1", "0");

        command();

        EXPECT_EQ(ReadFile("Muster"), "2\r\n1\r\n0\r\n") << name;
        TForm6* evaluation = NewestEvaluationWindow();
        ASSERT_NE(evaluation, nullptr) << name;
        EXPECT_TRUE(evaluation->isVisible()) << name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(evaluation)) << name;
        EXPECT_FALSE(Form1->Visible) << name;
        EXPECT_EQ(evaluation->Label4->Caption(), "2") << name;
        EXPECT_EQ(BoundsOf(Form1), kFullBounds) << name;
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Catches a failed save that shows the evaluation anyway, hides the game
// window, reports the error twice, or gives the players no way out; and a way
// out that writes after all.
TEST_F(ScoresTest, WhenTheFileCannotBeWrittenThePlayersMayStayOrLeaveWithoutSaving)
{
    SignIn("Verzeichnis");
    QDir(directory.Path()).mkdir("Verzeichnis");
    Restore();

    for (int attempt = 0; attempt < 2; ++attempt) {
        answer = IDNO;
        Form1->close();
        EXPECT_EQ(questions, QStringList{"Ternio: Datei Verzeichnis kann nicht erstellt werden.\n\n"
                                         "Das Spiel ohne Speichern beenden?"});
        EXPECT_EQ(questionFlags, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2);
        EXPECT_TRUE(ReportedErrors().isEmpty()) << "one box, not two";
        EXPECT_TRUE(Form1->Visible);
        EXPECT_EQ(NewestEvaluationWindow(), nullptr);
        questions.clear();
    }

    answer = IDYES;
    Form1->Beenden1->trigger();
    ASSERT_NE(NewestEvaluationWindow(), nullptr);
    EXPECT_TRUE(NewestEvaluationWindow()->isVisible());
    EXPECT_FALSE(Form1->Visible);
    EXPECT_EQ(directory.Files(), QStringList{"Verzeichnis"});
    EXPECT_TRUE(QFileInfo("Verzeichnis").isDir());
}

// Catches a surname of blanks only taken for a file name: a file of that name
// left by an older version is not loaded at sign-in, which goes through; leaving
// names the surname with its blanks in the question, writes nothing, and "Nein"
// keeps the players in the game.
TEST_F(ScoresTest, ASurnameOfBlanksOnlySignsInButNamesNoFile)
{
    // Linux lets such a file be made by others, which the game must not read;
    // Windows takes no such name at all.
    const QByteArray planted = "7\r\n8\r\n9\r\n";
    QFile file(QStringLiteral("   "));
    const bool plantable = file.open(QIODevice::WriteOnly) && file.write(planted) == planted.size();
    file.close();
    SignIn("   ");
    EXPECT_EQ(ScoreFileName, "   ");
    EXPECT_TRUE(Form3->Visible);
    EXPECT_FALSE(Form7->Visible);
    EXPECT_EQ(Score(), "0|0|0");
    EXPECT_TRUE(ReportedErrors().isEmpty());
    Restore();
    SetScore("1", "0", "0");

    answer = IDNO;
    Form1->Beenden1->trigger();
    EXPECT_EQ(questions, QStringList{"Ternio: Datei     kann nicht erstellt werden.\n\n"
                                     "Das Spiel ohne Speichern beenden?"});
    EXPECT_TRUE(ReportedErrors().isEmpty());
    EXPECT_TRUE(Form1->Visible);
    EXPECT_EQ(NewestEvaluationWindow(), nullptr);
    EXPECT_EQ(Score(), "1|0|0");
    EXPECT_EQ(ReadFile("   "), plantable ? std::optional(planted) : std::nullopt);
    EXPECT_EQ(QDir(directory.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              plantable ? QStringList{"   "} : QStringList{});
}

// Catches leaving before anyone signed in writing somewhere, or failing without the question.
TEST_F(ScoresTest, LeavingBeforeAnyoneSignedInAsksWithTheEmptyName)
{
    Form1->Beenden1->trigger();
    EXPECT_EQ(questions, QStringList{"Ternio: Datei  kann nicht erstellt werden.\n\nDas Spiel ohne Speichern beenden?"});
    EXPECT_TRUE(Form1->Visible);
    EXPECT_EQ(QSize(Form1->Width, Form1->Height), ShrunkSize());
    EXPECT_TRUE(Form7->Visible);
    EXPECT_TRUE(directory.Files().isEmpty());
}

// --- The evaluation window ------------------------------------------------------------

// The worked examples, and counts from an edited file anywhere in the 32-bit
// range. Catches shares rounded instead of truncated, a "100 %" without games,
// and a sum or share that overflows.
TEST_F(ScoresTest, TheEvaluationShowsCountsGamesAndTruncatedShares)
{
    const struct {
        std::int32_t p1, p2, draws;
        const char* games;
        std::array<const char*, 4> shares;  // player 1, player 2, draws, total
    } cases[] = {
        {1, 1, 1, "3", {"33 %", "33 %", "33 %", "100 %"}},
        {2, 1, 0, "3", {"66 %", "33 %", "0 %", "100 %"}},
        {-1, 4, 0, "3", {"-33 %", "133 %", "0 %", "100 %"}},
        {1, -1, 0, "0", {"", "", "", ""}},
        {0, 0, 0, "0", {"", "", "", ""}},
        {INT32_MAX, INT32_MAX, INT32_MAX, "6442450941", {"33 %", "33 %", "33 %", "100 %"}},
        {INT32_MAX, 1, 0, "2147483648", {"99 %", "0 %", "0 %", "100 %"}},
        {INT32_MIN, INT32_MIN, 0, "-4294967296", {"", "", "", ""}},
        {INT32_MAX, INT32_MIN, 2, "1", {"214748364700 %", "-214748364800 %", "200 %", "100 %"}},
    };
    for (const auto& c : cases) {
        RunningScore.Take({{IntToStr(c.p1), IntToStr(c.p2), IntToStr(c.draws)}, {c.p1, c.p2, c.draws}});
        std::unique_ptr<TForm6> evaluation(TForm::Create<TForm6>(nullptr));
        const std::string context = std::to_string(c.p1) + ", " + std::to_string(c.p2) + ", " + std::to_string(c.draws);
        EXPECT_EQ(evaluation->Label4->Caption(), QString::number(c.p1)) << context;
        EXPECT_EQ(evaluation->Label5->Caption(), QString::number(c.p2)) << context;
        EXPECT_EQ(evaluation->Label6->Caption(), QString::number(c.draws)) << context;
        EXPECT_EQ(evaluation->Label8->Caption(), c.games) << context;
        const std::array<QString, 4> shares{evaluation->Label9->Caption, evaluation->Label10->Caption,
                                            evaluation->Label11->Caption, evaluation->Label12->Caption};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(shares[i], c.shares[i]) << context << " share " << i;
    }
}

// Catches counts written in other digits than the shares beside them, which
// are written as the language of the windows writes numbers.
TEST_F(ScoresTest, TheEvaluationWritesCountsInTheDigitsOfItsShares)
{
    SetFormatLocale(QLocale(QLatin1String("ar-EG")));
    const auto restore = qScopeGuard([] { SetFormatLocale(FormatLocaleFor(Application->Language, QLocale::system())); });
    SetScore("1", "2", "0");
    std::unique_ptr<TForm6> evaluation(TForm::Create<TForm6>(nullptr));
    EXPECT_EQ(evaluation->Label4->Caption(), QStringLiteral("١"));
    EXPECT_EQ(evaluation->Label5->Caption(), QStringLiteral("٢"));
    EXPECT_EQ(evaluation->Label6->Caption(), QStringLiteral("٠"));
    EXPECT_EQ(evaluation->Label8->Caption(), QStringLiteral("٣"));
    EXPECT_TRUE(evaluation->Label9->Caption().startsWith(QStringLiteral("٣٣"))) << evaluation->Label9->Caption().toStdString();
}

// The evaluation window opens with the focus on "Ende", which ends the program.
// Catches figures that a blind player hears only by searching the window, a row
// said otherwise than it stands, or the figures said before the window is
// active, when the screen reader would break them off for the window's focus.
TEST_F(ScoresTest, AScreenReaderHearsTheEvaluationsFiguresAsItsWindowOpens)
{
    const struct {
        std::int32_t p1, p2, draws;
        QString said;
    } cases[] = {
        {2, 1, 1, "Spieler1 gewonnen: 2 50 %. Spieler2 gewonnen: 1 25 %. Unentschieden: 1 25 %. "
                  "Anzahl der Spiele: 4 100 %."},
        {0, 0, 0, "Spieler1 gewonnen: 0. Spieler2 gewonnen: 0. Unentschieden: 0. Anzahl der Spiele: 0."},
    };
    for (const auto& c : cases) {
        RunningScore.Take({{IntToStr(c.p1), IntToStr(c.p2), IntToStr(c.draws)}, {c.p1, c.p2, c.draws}});
        ScreenReaderLog log;
        std::unique_ptr<TForm6> evaluation(TForm::Create<TForm6>(nullptr));
        EXPECT_EQ(log.Take(), QStringList{}) << "not before it shows";
        evaluation->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(evaluation.get()));
        EXPECT_EQ(log.TakeOnceSaid(), QStringList{c.said});
    }
}

// Catches captions or the button off their places, or texts changed.
TEST_F(ScoresTest, TheEvaluationWindowReadsAsFourRowsOfCaptionCountAndShare)
{
    std::unique_ptr<TForm6> evaluation(TForm::Create<TForm6>(nullptr));
    EXPECT_EQ(evaluation->windowTitle(), "Auswertung");
    EXPECT_EQ(BoundsOf(evaluation.get()), kEvaluationBounds);
    const std::pair<TLabel*, QPoint> rows[] = {
        {evaluation->Label1, {24, 40}},   {evaluation->Label4, {136, 40}},  {evaluation->Label9, {200, 40}},
        {evaluation->Label2, {24, 80}},   {evaluation->Label5, {136, 80}},  {evaluation->Label10, {200, 80}},
        {evaluation->Label3, {24, 120}},  {evaluation->Label6, {136, 120}}, {evaluation->Label11, {200, 120}},
        {evaluation->Label7, {24, 160}},  {evaluation->Label8, {136, 160}}, {evaluation->Label12, {200, 160}},
    };
    for (const auto& [label, place] : rows)
        EXPECT_EQ(label->pos(), place) << label->objectName().toStdString();
    EXPECT_EQ(evaluation->Label1->Caption(), "Spieler1 gewonnen:");
    EXPECT_EQ(evaluation->Label2->Caption(), "Spieler2 gewonnen:");
    EXPECT_EQ(evaluation->Label3->Caption(), "Unentschieden:");
    EXPECT_EQ(evaluation->Label7->Caption(), "Anzahl der Spiele:");
    EXPECT_EQ(evaluation->Button1->Caption(), "Ende");
    EXPECT_EQ(evaluation->Button1->toolTip(), "Programm beenden");
    EXPECT_EQ(evaluation->Button1->geometry(), QRect(120, 200, 75, 25));
    // The widest caption must end before its count begins.
    EXPECT_LT(evaluation->Label1->geometry().right(), evaluation->Label4->x());
}

// Catches an end of the program through the evaluation window that runs another
// window's close handler and so writes the score a second time.
TEST_F(ScoresTest, EndeAndTheCloseBoxOfTheEvaluationHaltWithoutWritingAgain)
{
    for (const bool byCloseBox : {false, true}) {
        ResetTestApplication();
        CreateWindowSet();
        SignIn("Muster");
        Form1->Beenden1->trigger();
        ASSERT_TRUE(QFile::remove("Muster"));
        TForm6* evaluation = NewestEvaluationWindow();
        ASSERT_NE(evaluation, nullptr);
        if (byCloseBox)
            evaluation->close();
        else
            QTest::mouseClick(evaluation->Button1, Qt::LeftButton);
        EXPECT_EQ(LastHaltExitCode(), 0) << byCloseBox;
        EXPECT_EQ(Form1, nullptr) << byCloseBox;
        EXPECT_TRUE(directory.Files().isEmpty()) << byCloseBox;
    }
}

}  // namespace
