// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The game window: its layout, the moves, the draw detection, the new game, the
// clock and the blinking line, driven on real widgets.

#include "game/ternio.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "scores/Score.h"
#include "shell/Info.h"
#include "shell/Spielanlei.h"
#include "shell/WindowFlow.h"
#include "tests/support/ScreenReaderLog.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QDateTime kStartUp(QDate(2026, 12, 15), QTime(23, 59, 58));

// Each case starts from the window set as start-up leaves it, with the game
// window restored as the start window's "Spielen" does, and a fixed clock.
class GameWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        ResetBoard();
        SetFormatLocale(QLocale(QLocale::German, QLocale::Germany));
        SetClock([this] { return now; });
        CreateWindowSet();
        Restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
    void TearDown() override { ResetTestApplication(); }

    static void Click(int cell) { QTest::mouseClick(Form1->Cell(cell), Qt::LeftButton); }
    // What a screen reader does to play a cell.
    static void Press(int cell)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Form1->Cell(cell));
        ASSERT_TRUE(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The move of a player, whoever's turn it was: the players may hand the turn over by hand.
    static void Play(Player player, int cell)
    {
        (player == Player::One ? Form1->RadioButton1 : Form1->RadioButton2)->Checked = true;
        Click(cell);
    }
    // Plays a position written row by row, 'Y' for player 1 and 'G' for player 2,
    // each cell claimed in ascending order.
    static void Play(const char* board)
    {
        for (int cell = 1; cell <= 9; ++cell)
            if (board[cell - 1] != '.')
                Play(board[cell - 1] == 'Y' ? Player::One : Player::Two, cell);
    }
    static QString Panel(int index) { return Form1->StatusBar1->Panels[index]->Text; }
    static QString Colours()
    {
        QString colours;
        for (int cell = 1; cell <= 9; ++cell) {
            const TColor color = Form1->Cell(cell)->Color;
            colours += color == clYellow ? u'Y' : color == clGreen ? u'G' : color == clWhite ? u'.' : u'?';
        }
        return colours;
    }
    static QString Locks()
    {
        QString locks;
        for (int cell = 1; cell <= 9; ++cell)
            locks += Form1->Cell(cell)->Enabled ? u'.' : u'x';
        return locks;
    }
    static bool TurnButtonsEnabled() { return Form1->RadioButton1->Enabled && Form1->RadioButton2->Enabled; }
    // Writes down each run of the draw detection as the score and the result
    // line stand when it begins.
    void WatchTheDrawDetection()
    {
        Form1->RadioButton2->OnClick = [this, detect = Form1->RadioButton2->OnClick](TObject* sender) {
            const QString result = Form1->Label1->Caption;
            drawDetections << (result.isEmpty() ? Panel(1) : Panel(1) + u' ' + result);
            detect(sender);
        };
    }

    QStringList drawDetections;

    QDateTime now = kStartUp;
};

// What a player sees of the window, as properties of its layout rather than a
// copy of its description. Catches a cell out of the grid or out of number
// order, the board and the column beside it (the turn buttons above "Neu")
// overlapping or out of order, a control off the client area or under the
// status bar, and a text, hint or menu item that is not the window's.
TEST_F(GameWindowTest, TheBoardIsAGridWithTheTurnsAndNeuInAColumnBesideIt)
{
    const QRect first = Form1->Cell(1)->geometry();
    const QPoint step(Form1->Cell(2)->x() - first.x(), Form1->Cell(4)->y() - first.y());
    EXPECT_GT(step.x(), first.width()) << "cells stand apart";
    EXPECT_GT(step.y(), first.height()) << "rows stand apart";
    for (int cell = 1; cell <= 9; ++cell) {
        BoardCell* edit = Form1->Cell(cell);
        const QPoint place(step.x() * ((cell - 1) % 3), step.y() * ((cell - 1) / 3));
        EXPECT_EQ(edit->objectName(), QStringLiteral("Edit%1").arg(cell));
        EXPECT_EQ(edit->geometry(), QRect(first.topLeft() + place, first.size())) << "cell " << cell;
        EXPECT_EQ(edit->Color(), clWhite);
        EXPECT_FALSE(edit->TabStop);
        EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus) << "not even a click gives a cell the focus";
        EXPECT_EQ(edit->toolTip(), "Hier klicken um Farbe zu setzen");
        EXPECT_EQ(edit->accessibleName(), QStringLiteral("Feld %1, frei").arg(cell));
        EXPECT_EQ(edit->accessibleDescription(), "frei");
        EXPECT_EQ(edit->Font() == TFont{}, cell != 1) << "cell 1 alone has a font of its own";
    }

    const QRect board = first.united(Form1->Cell(9)->geometry());
    const QRect clientArea(QPoint(0, 0), Form1->ClientArea()->size());
    const int statusBarTop = Form1->StatusBar1->geometry().top();
    EXPECT_LT(Form1->Label1->geometry().bottom(), board.top()) << "the result line above the board";
    const struct {
        QWidget* control;
        QString text;
    } column[] = {
        {Form1->RadioButton1, "Spieler 1 (Gelb)"},
        {Form1->RadioButton2, "Spieler 2 (Grün)"},
        {Form1->Button1, "Neu"},
    };
    int above = board.top() - 1;
    for (const auto& [control, text] : column) {
        EXPECT_EQ(control->property("text").toString(), text);
        EXPECT_GT(control->x(), board.right()) << text.toStdString() << " beside the board";
        EXPECT_GT(control->y(), above) << text.toStdString() << " below the one before";
        EXPECT_TRUE(clientArea.contains(control->geometry())) << text.toStdString();
        EXPECT_LT(control->geometry().bottom(), statusBarTop) << text.toStdString();
        above = control->geometry().bottom();
    }
    EXPECT_TRUE(clientArea.contains(board));
    EXPECT_LT(board.bottom(), statusBarTop);
    EXPECT_EQ(Form1->Button1->toolTip(), "Neues Spiel beginnen");
    EXPECT_TRUE(Form1->Label1->Caption().isEmpty());
    EXPECT_FALSE(Form1->Memo1->isVisible());
    EXPECT_EQ(Form1->Memo1->Lines.Count(), 0);

    const struct {
        QString text;
        TAlignment alignment;
    } panels[] = {
        {"Spieler1 gewonnen:", taLeftJustify}, {"0", taCenter}, {"Spieler2 gewonnen:", taLeftJustify},
        {"0", taCenter}, {"Unentschieden:", taLeftJustify}, {"0", taCenter},
        {"15.12.26", taCenter}, {"23:59:58", taCenter},
    };
    ASSERT_EQ(Form1->StatusBar1->Panels.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Panel(i), panels[i].text) << "panel " << i;
        EXPECT_EQ(Form1->StatusBar1->Panels[i]->Alignment(), panels[i].alignment) << "panel " << i;
    }

    QStringList menus;
    const QMenuBar* bar = Form1->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* menu : bar->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << (item->isSeparator() ? "-" : item->text() + ' ' + item->shortcut().toString(QKeySequence::NativeText));
    }
    EXPECT_EQ(menus, (QStringList{"&Datei", "Neu Strg+N", "-", "Beenden Strg+B", "&Hilfe", "Spielanleitung ", "-",
                                  "Info "}));
}

// Catches the start-up steps done in another order or missed: the date, the time,
// the zero score, player 1's turn without any event, and the shrink.
TEST_F(GameWindowTest, CreationWritesDateTimeAndScoreChecksPlayerOneAndShrinks)
{
    ResetTestApplication();
    SetClock([this] { return now; });
    // On a drawn board, a draw detection run by the creation would count a draw.
    const char drawn[] = "YGYYGGGYY";
    for (int cell = 1; cell <= 9; ++cell)
        ClaimCell(drawn[cell - 1] == 'Y' ? Player::One : Player::Two, cell);
    ASSERT_EQ(GameOutcome(), Outcome::Draw);
    CreateWindowSet();
    ResetBoard();
    EXPECT_EQ(RunningScore.Value(DrawCount), 0) << "no event ran";
    EXPECT_TRUE(Form1->RadioButton1->Checked);
    EXPECT_FALSE(Form1->RadioButton2->Checked);
    EXPECT_EQ(QSize(Form1->Width, Form1->Height), ShrunkSize());
    EXPECT_EQ(QPoint(Form1->Left, Form1->Top), kGameWindowAtStartUp);
    EXPECT_TRUE(Form1->Visible);
    EXPECT_EQ(Panel(6), "15.12.26");
    EXPECT_EQ(Panel(7), "23:59:58");
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// One move for each cell, player and line through the cell, on a board where the
// player already holds the line's other two cells. Catches a wrong weight, line
// or target in any of the nine cells, a handler bound to the wrong cell, and a
// win not counted, counted for the wrong player, or not locking the board.
TEST_F(GameWindowTest, CompletingAnyLineThroughAnyCellWinsForTheMover)
{
    for (const Player player : {Player::One, Player::Two}) {
        for (int cell = 1; cell <= 9; ++cell) {
            for (int line = 1; line <= 8; ++line) {
                const auto& cells = LineCells[std::size_t(line - 1)];
                if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                    continue;
                Form1->Neu1Click(nullptr);
                const QString before = Panel(player == Player::One ? 1 : 3);
                const QString other = Panel(player == Player::One ? 3 : 1);
                for (const int partner : cells)
                    if (partner != cell)
                        Play(player, partner);
                ASSERT_TRUE(Form1->Label1->Caption().isEmpty());
                Play(player, cell);

                const bool yellow = player == Player::One;
                const std::string context = (yellow ? "yellow" : "green") + std::string(" cell ") +
                                            std::to_string(cell) + " line " + std::to_string(line);
                EXPECT_EQ(Form1->Cell(cell)->Color(), yellow ? clYellow : clGreen) << context;
                EXPECT_EQ((yellow ? YellowCell : GreenCell)[std::size_t(cell - 1)], CellWeight[std::size_t(cell - 1)])
                    << context;
                EXPECT_EQ(Form1->Label1->Caption(), yellow ? YellowWinMessage : GreenWinMessage) << context;
                EXPECT_EQ(Panel(yellow ? 1 : 3).toInt(), before.toInt() + 1) << context;
                EXPECT_EQ(Panel(yellow ? 3 : 1), other) << context;
                EXPECT_EQ(Locks(), "xxxxxxxxx") << context;
                EXPECT_FALSE(Form1->RadioButton1->Enabled || Form1->RadioButton2->Enabled) << context;
                for (int other = 1; other <= 8; ++other)
                    EXPECT_EQ(IsLineComplete(player, other), other == line) << context << " and line " << other;
            }
        }
    }
    EXPECT_EQ(Panel(1), "24");
    EXPECT_EQ(Panel(3), "24");
    EXPECT_EQ(Panel(5), "0");
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Catches a cell coloured by the wrong turn button, left unlocked, the turn not
// passing, or a locked cell that still takes a move.
TEST_F(GameWindowTest, MovesAlternateColourLockTheirCellAndPassTheTurn)
{
    Click(5);
    Click(1);
    Click(9);
    EXPECT_EQ(Colours(), "G...Y...Y");
    EXPECT_EQ(Locks(), "x...x...x");
    EXPECT_TRUE(Form1->RadioButton2->Checked);
    EXPECT_FALSE(Form1->RadioButton1->Checked);

    Click(5);
    EXPECT_EQ(Colours(), "G...Y...Y") << "a claimed cell is locked";
    EXPECT_TRUE(Form1->RadioButton2->Checked) << "and takes no move";
    EXPECT_EQ(Form1->Cell(5)->accessibleDescription(), "Gelb");
    EXPECT_EQ(Form1->Cell(1)->accessibleDescription(), "Grün");
    EXPECT_EQ(Form1->Cell(2)->accessibleDescription(), "frei");

    // A click on player 1's button gives player 1 the next move as well.
    QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton, {}, QPoint(8, Form1->RadioButton1->height() / 2));
    EXPECT_TRUE(Form1->RadioButton1->Checked);
    Click(2);
    EXPECT_EQ(Colours(), "GY..Y...Y");
}

// Catches a screen reader's press on a cell that plays otherwise than a click:
// another colour, claim or turn, a win not counted, or a locked cell that plays.
TEST_F(GameWindowTest, PressingACellThroughAccessibilityPlaysAsAClickDoes)
{
    for (const auto& [name, play] : {std::pair{"left click", &Click}, {"accessible press", &Press}}) {
        Form1->Neu1Click(nullptr);
        const int wins = Panel(1).toInt();
        for (const int cell : {1, 4, 2, 5})
            play(cell);
        EXPECT_EQ(Colours(), "YY.GG....") << name;
        EXPECT_EQ(Locks(), "xx.xx....") << name;
        EXPECT_EQ(Form1->Cell(4)->accessibleDescription(), "Grün") << name;
        play(4);
        EXPECT_EQ(Colours(), "YY.GG....") << name << ": a claimed cell is locked";
        EXPECT_TRUE(Form1->RadioButton1->Checked) << name;

        play(3);
        EXPECT_EQ(Form1->Label1->Caption(), YellowWinMessage) << name;
        EXPECT_EQ(Panel(1).toInt(), wins + 1) << name;
        EXPECT_EQ(Locks(), "xxxxxxxxx") << name;
        play(6);
        EXPECT_EQ(Colours(), "YYYGG....") << name << ": the won board is locked";
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// A screen reader reads out what changes at the focus, and the focus stays on a
// turn button or "Neu" while the board changes. Catches a move, the turn or a
// new game that a blind player would not hear, or hear otherwise than the board
// shows.
TEST_F(GameWindowTest, AScreenReaderHearsEachMoveAndWhoseTurnItIsNow)
{
    ScreenReaderLog log;
    const QString newGame = "Neues Spiel. Alle Felder sind frei. Spieler 1 (Gelb) ist am Zug.";
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] { Press(5); }, "Feld 5 Gelb. Spieler 2 (Grün) ist am Zug."},
        {[] { Press(1); }, "Feld 1 Grün. Spieler 1 (Gelb) ist am Zug."},
        // The same press arriving again, as a screen reader's emulated click
        // can: the move is said again, so that no refusal cuts it off.
        {[] { Press(1); }, "Feld 1 Grün. Spieler 1 (Gelb) ist am Zug."},
        {[] { Press(5); }, "Feld 5 gehört schon Gelb. Spieler 1 (Gelb) ist am Zug."},  // and takes no move
        {[] {
             Form1->RepeatedPressMoment = std::chrono::milliseconds(0);
             Press(1);
         },
         "Feld 1 gehört schon Grün. Spieler 1 (Gelb) ist am Zug."},
        {[] { QTest::mouseClick(Form1->RadioButton2, Qt::LeftButton, {}, QPoint(8, 20)); }, ""},
        {[] { Click(9); }, "Feld 9 Grün. Spieler 1 (Gelb) ist am Zug."},
        {[] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }, newGame},
        {[] { Press(9); }, "Feld 9 Gelb. Spieler 2 (Grün) ist am Zug."},
        {[] { Form1->Neu1->trigger(); }, newGame},
    };
    for (const auto& [step, said] : steps) {
        step();
        EXPECT_EQ(log.Take(), said.isEmpty() ? QStringList{} : QStringList{said}) << said.toStdString();
    }
}

// Catches a result that a blind player would not hear, hear before the move that
// made it, hear twice (a move completing two lines), or hear followed by whose
// turn it would be, though the game has ended; and the same press arriving
// again heard as "the game is over" in place of the move.
TEST_F(GameWindowTest, AScreenReaderHearsTheResultAfterTheLastMoveAndNoTurn)
{
    ScreenReaderLog log;
    const struct {
        const char* board;
        Player mover;
        int cell;
        QString said;
    } cases[] = {
        {"YY.GG....", Player::One, 3, "Feld 3 Gelb. " + YellowWinMessage},
        {"YY.GYGYG.", Player::One, 3, "Feld 3 Gelb. " + YellowWinMessage},
        {"YY.GG.Y..", Player::Two, 6, "Feld 6 Grün. " + GreenWinMessage},
        {"YGYYGGGY.", Player::One, 9, "Feld 9 Gelb. " + DrawMessage},
        {"GYGGYYYG.", Player::Two, 9, "Feld 9 Grün. " + DrawMessage},
    };
    for (const auto& c : cases) {
        Form1->Neu1Click(nullptr);
        Play(c.board);
        log.Take();
        Play(c.mover, c.cell);
        EXPECT_EQ(log.Take(), QStringList{c.said}) << c.board;
        Press(c.cell);
        EXPECT_EQ(log.Take(), QStringList{c.said}) << c.board << ", pressed again";
    }
}

// Catches the draw detection run after the win is counted instead of inside
// player 1's hand-over, and run where it must not: player 2's hand-over, a new
// game, a click on the checked button.
TEST_F(GameWindowTest, TheDrawDetectionRunsInsidePlayerOnesHandOverAndNowhereElse)
{
    WatchTheDrawDetection();
    const auto clickPlayerTwo = [] {
        QTest::mouseClick(Form1->RadioButton2, Qt::LeftButton, {}, QPoint(8, Form1->RadioButton2->height() / 2));
    };
    const std::pair<std::function<void()>, QStringList> steps[] = {
        {[] { Click(1); }, {"0"}},
        {[] { Click(5); }, {}},
        {[] { Click(2); }, {"0"}},
        {[] { Click(6); }, {}},
        {[] { Click(3); }, {"0 " + YellowWinMessage}},
        {[] { Form1->Neu1Click(nullptr); }, {}},
        {clickPlayerTwo, {"1"}},
        {clickPlayerTwo, {}},
        {[] { Click(4); }, {}},
    };
    int step = 0;
    for (const auto& [act, detections] : steps) {
        act();
        EXPECT_EQ(std::exchange(drawDetections, {}), detections) << "step " << step++;
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Catches a win counted twice when one move completes two or three lines, a win
// on the last free cell also counted as a draw, and a draw never counted.
TEST_F(GameWindowTest, AResultIsCountedOnceWhateverTheMoveCompletes)
{
    const struct {
        const char* name;
        const char* before;  // the position before the last move
        Player mover;
        int cell;
        int panel;  // the counter that goes up
        QString message;
    } cases[] = {
        {"two lines at once", "Y..Y.Y..Y", Player::One, 5, 1, YellowWinMessage},
        {"three lines at once", "YYGY.YGYY", Player::One, 5, 1, YellowWinMessage},
        {"player 1's win on the last free cell", "GYGYYGG.Y", Player::One, 8, 1, YellowWinMessage},
        {"player 2's win on the last free cell", "GYYYGGYY.", Player::Two, 9, 3, GreenWinMessage},
        {"player 1 fills the board without a line", "YGYYGGGY.", Player::One, 9, 5, DrawMessage},
    };
    for (const auto& c : cases) {
        Form1->Neu1Click(nullptr);
        const QString counts = Panel(1) + Panel(3) + Panel(5);
        Play(c.before);
        Play(c.mover, c.cell);
        QString expected = counts;
        expected[(c.panel - 1) / 2] = QChar(counts[(c.panel - 1) / 2].unicode() + 1);
        EXPECT_EQ(Panel(1) + Panel(3) + Panel(5), expected) << c.name;
        EXPECT_EQ(Form1->Label1->Caption(), c.message) << c.name;
        EXPECT_EQ(Locks(), "xxxxxxxxx") << c.name;
        EXPECT_FALSE(TurnButtonsEnabled()) << c.name;
    }
    EXPECT_TRUE(ReportedErrors().isEmpty());
}

// Player 2 can fill the last cell once the players have changed turns by hand.
// Catches that full board left uncounted, so that "Neu" would drop the game.
TEST_F(GameWindowTest, PlayerTwoFillingTheBoardWithoutALineIsADrawAtOnce)
{
    Play("GYGGYYYG.");
    Play(Player::Two, 9);
    EXPECT_EQ(Panel(5), "1");
    EXPECT_EQ(Form1->Label1->Caption(), DrawMessage);
    EXPECT_FALSE(TurnButtonsEnabled());
    EXPECT_EQ(Panel(1) + Panel(3), "00");

    Form1->Neu1Click(nullptr);
    EXPECT_EQ(Panel(5), "1") << "the new game keeps the draw";
}

// Catches a draw detection that counts a board with free cells or a click on the
// checked button, or that can count one draw twice.
TEST_F(GameWindowTest, PlayerTwosButtonCountsOnlyAFullBoardAndOnlyOnce)
{
    Play("YGY......");
    Form1->RadioButton1->Checked = true;
    Form1->RadioButton2->Checked = true;
    EXPECT_EQ(Panel(5), "0");
    EXPECT_TRUE(Form1->Label1->Caption().isEmpty());

    Form1->Neu1Click(nullptr);
    Play("YGYYGGGYY");
    ASSERT_EQ(Panel(5), "1");
    EXPECT_TRUE(Form1->RadioButton2->Checked);
    Form1->RadioButton1->Checked = true;  // even from code, a disabled button can be checked
    Form1->RadioButton2->Checked = true;
    EXPECT_EQ(Panel(5), "1") << "the result line holds the draw message now";
}

// Catches a new game that is not the same from the menu, its shortcut and the
// button, that leaves the board or turn as it was, runs the draw detection, or
// touches the score.
TEST_F(GameWindowTest, NeuFromMenuShortcutOrButtonClearsTheBoardAndKeepsTheScore)
{
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"menu", [] { Form1->Neu1->trigger(); }},
        {"Strg+N", [] { QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier); }},
        {"button", [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }},
    };
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    WatchTheDrawDetection();
    for (const auto& [name, command] : commands) {
        Play("YY..GG...");
        Play(Player::One, 3);
        ASSERT_EQ(Form1->Label1->Caption(), YellowWinMessage);
        ASSERT_TRUE(Form1->RadioButton2->Checked) << "the new game must uncheck it";
        const QString score = Panel(1) + '/' + Panel(3) + '/' + Panel(5);
        drawDetections.clear();

        command();

        EXPECT_EQ(std::exchange(drawDetections, {}), QStringList{}) << name;
        EXPECT_EQ(Colours(), ".........") << name;
        EXPECT_EQ(Locks(), ".........") << name;
        EXPECT_TRUE(Form1->RadioButton1->Checked) << name;
        EXPECT_FALSE(Form1->RadioButton2->Checked) << name;
        EXPECT_TRUE(TurnButtonsEnabled()) << name;
        EXPECT_TRUE(Form1->Label1->Caption().isEmpty()) << name;
        EXPECT_EQ(YellowLine, (std::array<std::int32_t, 8>{})) << name;
        EXPECT_EQ(Form1->Cell(1)->accessibleDescription(), "frei") << name;
        EXPECT_EQ(Panel(1) + '/' + Panel(3) + '/' + Panel(5), score) << name;
    }
    EXPECT_EQ(Panel(1), "3");
}

// Catches a pass that misses a complete line (a double win), paints one without
// any, paints from the cells' colours instead of the board, paints the wrong
// colour back, or blinks on after "Neu".
TEST_F(GameWindowTest, TheTwoPassesBlinkEveryCompleteLineUntilTheNextGame)
{
    Form1->Timer1Timer(nullptr);
    Form1->Timer2Timer(nullptr);
    Play("Y.GGY....");
    Form1->Timer1Timer(nullptr);
    Form1->Timer2Timer(nullptr);
    EXPECT_EQ(Colours(), "Y.GGY....") << "nothing is painted without a complete line";
    EXPECT_EQ(Form1->Timer2->EffectiveInterval(), 0) << "nor is the colour pass woken";

    const struct {
        const char* before;
        Player mover;
        int cell;
        QString won, white;
    } cases[] = {
        {"YGGY.Y..Y", Player::One, 5, "YGGYYY..Y", ".GG......"},  // L2 and L7 at once
        {"GY.GYY...", Player::Two, 7, "GY.GYYG..", ".Y..YY..."},
    };
    for (const auto& c : cases) {
        Form1->Neu1Click(nullptr);
        Play(c.before);
        Play(c.mover, c.cell);
        ASSERT_EQ(Colours(), c.won);
        for (int blink = 0; blink < 2; ++blink) {
            Form1->Timer1Timer(nullptr);
            EXPECT_EQ(Colours(), c.white) << c.before;
            EXPECT_GT(Form1->Timer2->EffectiveInterval(), 0) << "the colour pass is due";
            Form1->Timer2Timer(nullptr);
            EXPECT_EQ(Colours(), c.won) << c.before;
        }
    }

    Form1->Timer1Timer(nullptr);
    Form1->Neu1Click(nullptr);
    Form1->Timer2Timer(nullptr);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(Colours(), ".........") << "Neu stops the blinking";
}

// Catches the accessible name and description following the blink instead of the claim.
TEST_F(GameWindowTest, ACellsDescriptionSaysWhoHoldsItAlsoWhileItFlashesWhite)
{
    Play("YY..GG...");
    Play(Player::One, 3);
    Form1->Timer1Timer(nullptr);
    ASSERT_EQ(Form1->Cell(1)->Color(), clWhite);
    EXPECT_EQ(Form1->Cell(1)->accessibleDescription(), "Gelb");
    EXPECT_EQ(Form1->Cell(5)->accessibleDescription(), "Grün");
    EXPECT_EQ(Form1->Cell(4)->accessibleDescription(), "frei");
    EXPECT_EQ(Form1->Cell(1)->accessibleName(), "Feld 1, Gelb");
    EXPECT_EQ(Form1->Cell(4)->accessibleName(), "Feld 4, frei");
}

// Flat review reads each control's name and nothing else. Catches a board that
// reads "Feld 1 Feld 2 ..." whatever has been played, a name that no longer
// begins with the "Feld N" a script finds the cell by, and a change of owner
// that a screen reader learns only when it asks again.
TEST_F(GameWindowTest, ACellsNameSaysWhoseItIsFromTheMomentItChanges)
{
    ScreenReaderLog log;
    const auto name = [](int cell) { return QAccessible::queryAccessibleInterface(Form1->Cell(cell))->text(QAccessible::Name); };
    Click(5);
    EXPECT_EQ(log.TakeNameChanges(), QStringList{"Feld 5, Gelb"});
    Press(1);
    EXPECT_EQ(log.TakeNameChanges(), QStringList{"Feld 1, Grün"});
    EXPECT_EQ(name(5), "Feld 5, Gelb");
    EXPECT_EQ(name(1), "Feld 1, Grün");
    EXPECT_EQ(name(2), "Feld 2, frei");

    Click(5);
    EXPECT_EQ(log.TakeNameChanges(), QStringList{}) << "a locked cell keeps its owner";

    Form1->Neu1Click(nullptr);
    const QStringList freed = log.TakeNameChanges();
    EXPECT_TRUE(freed.contains("Feld 1, frei") && freed.contains("Feld 5, frei")) << freed.join(" | ").toStdString();
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(name(cell), QStringLiteral("Feld %1, frei").arg(cell));
}

// Marks every text looked up with a disambiguation by it, so that a test sees
// which of the words for a cell's owner a sentence took; every other text stays
// as written.
class DisambiguationMarker : public QTranslator {
public:
    DisambiguationMarker() { QCoreApplication::installTranslator(this); }
    ~DisambiguationMarker() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* disambiguation, int) const override
    {
        if (!disambiguation)
            return {};
        return QStringLiteral("%1<%2>").arg(QString::fromUtf8(source), QString::fromUtf8(disambiguation));
    }
};

// A language may decline a player's name, or make a colour agree with its word
// for a cell, so each sentence that says whose a cell is has words of its own
// for the owner. Catches a sentence that takes another's words, which its
// translation could then not fit.
TEST_F(GameWindowTest, EachSentenceAboutACellsOwnerTakesTheWordsMadeForIt)
{
    const DisambiguationMarker marker;
    Form1->RepeatedPressMoment = std::chrono::milliseconds(0);
    ScreenReaderLog log;
    Form1->Neu1Click(nullptr);
    log.Take();
    EXPECT_EQ(Form1->Cell(5)->accessibleName(), "Feld 5, frei<whose a cell is>");
    EXPECT_EQ(Form1->Cell(5)->accessibleDescription(), "frei<whose a cell is>");
    const struct {
        int cell;
        QString said;
        QString name;  // of the pressed cell, after the press
    } presses[] = {
        {5, "Feld 5 Gelb<who takes a cell>. Spieler 2 (Grün) ist am Zug.", "Feld 5, Gelb<whose a cell is>"},
        {1, "Feld 1 Grün<who takes a cell>. Spieler 1 (Gelb) ist am Zug.", "Feld 1, Grün<whose a cell is>"},
        {5, "Feld 5 gehört schon Gelb<who holds a cell already>. Spieler 1 (Gelb) ist am Zug.",
         "Feld 5, Gelb<whose a cell is>"},
        {1, "Feld 1 gehört schon Grün<who holds a cell already>. Spieler 1 (Gelb) ist am Zug.",
         "Feld 1, Grün<whose a cell is>"},
    };
    for (const auto& [cell, said, name] : presses) {
        Press(cell);
        EXPECT_EQ(log.Take(), QStringList{said});
        EXPECT_EQ(Form1->Cell(cell)->accessibleName(), name);
    }
}

// Catches a cell number written in other digits than the language of the
// windows writes numbers in, beside a clock and date written in its own.
TEST_F(GameWindowTest, CellNumbersAreWrittenInTheDigitsOfTheWindowsLanguage)
{
    SetFormatLocale(QLocale(QLatin1String("ar-EG")));
    const auto restore = qScopeGuard([] { SetFormatLocale(QLocale(QLocale::German, QLocale::Germany)); });
    Form1->RepeatedPressMoment = std::chrono::milliseconds(0);
    ScreenReaderLog log;
    Form1->Neu1Click(nullptr);
    log.Take();
    EXPECT_EQ(Form1->Cell(5)->accessibleName(), QStringLiteral("Feld ٥, frei"));
    Press(5);
    EXPECT_EQ(log.Take(), QStringList{QStringLiteral("Feld ٥ Gelb. Spieler 2 (Grün) ist am Zug.")});
    EXPECT_EQ(Form1->Cell(5)->accessibleName(), QStringLiteral("Feld ٥, Gelb"));
    Press(5);
    EXPECT_EQ(log.Take(), QStringList{QStringLiteral("Feld ٥ gehört schon Gelb. Spieler 2 (Grün) ist am Zug.")});
}

// Catches a press that plays nothing and says nothing to a blind player, says
// the wrong reason or not whose turn it still is, or speaks while another
// window holds the game disabled.
TEST_F(GameWindowTest, APressThatPlaysNothingTellsTheScreenReaderWhy)
{
    const QString over = "Das Spiel ist aus. ";
    const struct {
        const char* board;
        std::optional<std::pair<Player, int>> lastMove;
        void (*press)(int);
        int cell;
        QString said;
    } cases[] = {
        {"Y...G....", {}, &Click, 1, "Feld 1 gehört schon Gelb. Spieler 1 (Gelb) ist am Zug."},
        {"Y...G....", {}, &Press, 5, "Feld 5 gehört schon Grün. Spieler 1 (Gelb) ist am Zug."},
        {"YY..GG...", std::pair{Player::One, 3}, &Press, 9, over + YellowWinMessage},
        {"YY..GG...", std::pair{Player::One, 3}, &Click, 5, over + YellowWinMessage},
        {"YGYYGGGY.", std::pair{Player::One, 9}, &Click, 2, over + DrawMessage},
    };
    // Pressed long after the move: the same press arriving again is another test's.
    Form1->RepeatedPressMoment = std::chrono::milliseconds(0);
    for (const auto& c : cases) {
        Form1->Neu1Click(nullptr);
        Play(c.board);
        if (c.lastMove)
            Play(c.lastMove->first, c.lastMove->second);
        const QString colours = Colours();
        ScreenReaderLog log;
        c.press(c.cell);
        EXPECT_EQ(log.Take(), QStringList{c.said}) << c.board;
        EXPECT_EQ(Colours(), colours) << c.board;
    }

    // Behind the information window the board takes nothing, and says nothing.
    Form1->Info2Click(nullptr);
    ScreenReaderLog log;
    Click(5);
    Press(1);
    EXPECT_EQ(log.Take(), QStringList{});
}

// Catches a date panel refreshed by the clock, and a clock that stops or drops seconds.
TEST_F(GameWindowTest, PastMidnightTheClockMovesOnWhileTheDateStays)
{
    now = now.addSecs(3);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(Panel(7), "00:00:01");
    EXPECT_EQ(Panel(6), "15.12.26");
    Form1->Visible = false;
    now = now.addSecs(1);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(Panel(7), "00:00:02") << "also while the window is hidden";
}

// Catches a clock that changes later than its second, wakes the program more
// than once a second to show it, or stops while a line blinks.
TEST_F(GameWindowTest, TheClockChangesAtEachWholeSecondAlsoWhileALineBlinks)
{
    now = QDateTime(kStartUp.date(), QTime(12, 0, 0, 999));
    Form1->Timer1->Tick();
    EXPECT_EQ(Panel(7), "12:00:00");
    EXPECT_LE(Form1->Timer1->RemainingTime(), 1) << "due when the second changes";
    now = now.addMSecs(1);
    Form1->Timer1->Tick();
    EXPECT_EQ(Panel(7), "12:00:01");
    EXPECT_GE(Form1->Timer1->RemainingTime(), 900) << "nothing to do before the next second";

    Play("YY.GG....");
    Play(Player::One, 3);
    now = now.addMSecs(999);
    Form1->Timer1->Tick();
    EXPECT_EQ(Panel(7), "12:00:01");
    now = now.addMSecs(150);
    Form1->Timer1->Tick();
    EXPECT_EQ(Panel(7), "12:00:02") << "the blink's ticks carry the clock on";
}

// Catches a first white flash later than one interval after the winning move,
// a blink that does not keep to the interval, and one that "Neu" does not stop.
TEST_F(GameWindowTest, AWinningMoveBlinksWithinOneIntervalUntilNeu)
{
    Form1->Timer1->Tick();
    Play("YY.GG....");
    EXPECT_GT(Form1->Timer1->RemainingTime(), 150) << "a move that wins nothing leaves the clock's pace";
    Play(Player::One, 3);
    EXPECT_LE(Form1->Timer1->RemainingTime(), 150) << "the first flash within one interval";
    EXPECT_EQ(Colours(), "YYYGG....") << "and not at once";
    for (int blink = 0; blink < 2; ++blink) {
        Form1->Timer1->Tick();
        EXPECT_EQ(Colours(), "...GG....");
        EXPECT_GE(Form1->Timer2->RemainingTime(), 0) << "the colour pass is due";
        Form1->Timer2->Tick();
        EXPECT_EQ(Colours(), "YYYGG....");
        EXPECT_EQ(Form1->Timer2->RemainingTime(), -1);
        EXPECT_GT(Form1->Timer1->RemainingTime(), 100) << "white comes back one interval later";
        EXPECT_LE(Form1->Timer1->RemainingTime(), 150);
    }

    Form1->Neu1Click(nullptr);
    Form1->Timer1->Tick();
    EXPECT_EQ(Colours(), ".........");
    EXPECT_GT(Form1->Timer1->RemainingTime(), 150) << "back to the clock's pace";
    EXPECT_EQ(Form1->Timer2->RemainingTime(), -1);
}

// Catches a count that wraps round at the top of the range.
TEST_F(GameWindowTest, ACountAtTheTopOfTheRangeStaysThere)
{
    RunningScore.Take({{"2147483647", "0", "2147483647"}, {INT32_MAX, 0, INT32_MAX}});
    Play("YY..GG...");
    Play(Player::One, 3);
    Form1->Neu1Click(nullptr);
    Play("YGYYGGGYY");
    EXPECT_EQ(Panel(1), "2147483647");
    EXPECT_EQ(Panel(5), "2147483647");
    EXPECT_EQ(RunningScore.Value(Player1Wins), INT32_MAX);
    EXPECT_EQ(RunningScore.Value(DrawCount), INT32_MAX);
}

// Catches a panel of the status bar that does not lead to the instructions, and
// the instructions shown without the game window shrunk and hidden.
TEST_F(GameWindowTest, AClickOnAnyPanelOpensTheInstructionsLikeTheMenuItem)
{
    for (int panel = 0; panel < 8; ++panel) {
        Form2->Visible = false;
        Restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        const QPoint point = Form1->StatusBar1->PanelRect(panel).center();
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, Form1->StatusBar1->mapTo(Form1, point));
        EXPECT_TRUE(Form2->Visible) << "panel " << panel;
        EXPECT_FALSE(Form1->Visible) << "panel " << panel;
        EXPECT_EQ(QSize(Form1->Width, Form1->Height), ShrunkSize()) << "panel " << panel;
    }
}

// Catches the information window shown without barring the game window, or the
// game window hidden or resized by it.
TEST_F(GameWindowTest, InfoShowsTheInformationWindowAndDisablesTheGameWindow)
{
    Form1->findChild<TMenuItem*>("Info2")->trigger();
    EXPECT_TRUE(Form4->Visible);
    EXPECT_FALSE(Form1->Enabled);
    EXPECT_TRUE(Form1->Visible);
    EXPECT_EQ(BoundsOf(Form1), kFullBounds);
}

// Catches the keyboard reaching a cell or the unchecked turn button.
TEST_F(GameWindowTest, TabMovesOnlyBetweenTheCheckedTurnButtonAndNeu)
{
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->Button1->setFocus();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"RadioButton1", "Button1", "RadioButton1", "Button1"}));
    Click(5);
    Form1->Button1->setFocus();
    QTest::keyClick(Form1->Button1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->RadioButton2) << "the checked one is the stop";
}

// The game window with the board on the keys, as a screen reader or --keyboard
// asks for it.
class BoardOnKeysTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        BoardKeysAsked = true;
        GameWindowTest::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
    void TearDown() override
    {
        GameWindowTest::TearDown();
        BoardKeysAsked = false;
    }

    static QString Focus()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("nothing");
    }
    static QStringList Keys(std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
    {
        QStringList visited;
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited << Focus();
        }
        return visited;
    }
};

// Catches a board Tab cannot reach or reaches cell by cell, arrows that leave
// the board or skip a cell, a Tab that forgets the cell last visited, and the
// window's description not telling how.
TEST_F(BoardOnKeysTest, TabReachesTheBoardAndTheArrowsMoveAmongTheCellsUpToTheEdges)
{
    EXPECT_EQ(Form1->accessibleDescription(),
              "Tab führt zum Spielfeld, die Pfeiltasten wählen ein Feld, Leertaste oder Eingabe setzt die Farbe.");
    Form1->RadioButton1->setFocus();
    EXPECT_EQ(Keys({{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier},
                    {Qt::Key_Backtab, Qt::ShiftModifier}}),
              (QStringList{"Edit1", "Button1", "RadioButton1", "Button1", "Edit1"}));
    EXPECT_EQ(Keys({{Qt::Key_Left, {}}, {Qt::Key_Up, {}}, {Qt::Key_Right, {}}, {Qt::Key_Right, {}},
                    {Qt::Key_Right, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}},
                    {Qt::Key_Left, {}}, {Qt::Key_Up, {}}, {Qt::Key_Left, {}}, {Qt::Key_Left, {}}}),
              (QStringList{"Edit1", "Edit1", "Edit2", "Edit3", "Edit3", "Edit6", "Edit9", "Edit9", "Edit8", "Edit5",
                           "Edit4", "Edit4"}));
    EXPECT_EQ(Keys({{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}}),
              (QStringList{"Button1", "RadioButton1", "Edit4"}))
        << "Tab returns to the cell last visited";
}

// Catches a key that does not play the focused cell, plays another, plays a
// locked one, or moves the focus off the cell a screen reader reads the move
// on; and a move by the keys heard otherwise than by a click.
TEST_F(BoardOnKeysTest, SpaceOrEnterPlaysTheFocusedCellWhichKeepsTheFocus)
{
    ScreenReaderLog log;
    Form1->Cell(5)->setFocus();
    QTest::keyClick(Form1->Cell(5), Qt::Key_Space);
    EXPECT_EQ(Colours(), "....Y....");
    EXPECT_EQ(Focus(), "Edit5");
    EXPECT_EQ(log.TakeNameChanges(), QStringList{"Feld 5, Gelb"});
    EXPECT_EQ(log.Take(), QStringList{"Feld 5 Gelb. Spieler 2 (Grün) ist am Zug."});

    QTest::keyClick(Form1->Cell(5), Qt::Key_Right);
    QTest::keyClick(Form1->Cell(6), Qt::Key_Return);
    EXPECT_EQ(log.Take(), QStringList{"Feld 6 Grün. Spieler 1 (Gelb) ist am Zug."});
    QTest::keyClick(Form1->Cell(6), Qt::Key_Left);
    Form1->RepeatedPressMoment = std::chrono::milliseconds(0);
    QTest::keyClick(Form1->Cell(5), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Colours(), "....YG...");
    EXPECT_EQ(log.Take(), QStringList{"Feld 5 gehört schon Gelb. Spieler 1 (Gelb) ist am Zug."});
    EXPECT_EQ(Focus(), "Edit5") << "a locked cell keeps the focus";
}

// A screen reader says the focus as it moves, and the result after the handler:
// a focus moved on by the end of the game would be heard first. Catches "Neu"
// heard before the result while the board is on the keys, and the focus taken
// from the turn button any other way without them.
TEST_F(BoardOnKeysTest, AtTheEndOfAGameTheFocusOnATurnButtonGoesNowhere)
{
    for (const auto& [onKeys, board, mover, cell, focus] : {
             std::tuple{true, "YY.GG....", Player::One, 3, "nothing"},
             {true, "YGYYGGGY.", Player::One, 9, "nothing"},
             {false, "YY.GG....", Player::One, 3, "Button1"},
         }) {
        ResetTestApplication();
        ResetBoard();
        BoardKeysAsked = onKeys;
        CreateWindowSet();
        Restore();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        Play(board);
        TRadioButton* const turn = mover == Player::One ? Form1->RadioButton1 : Form1->RadioButton2;
        turn->Checked = true;
        turn->setFocus();
        Click(cell);
        EXPECT_FALSE(Form1->Label1->Caption().isEmpty()) << board;
        EXPECT_EQ(Focus(), focus) << board << (onKeys ? " on the keys" : "");
    }
}

}  // namespace
