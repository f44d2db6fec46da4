// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "game/BoardState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Sums = std::array<std::int32_t, 8>;

// Returns a reference to the live global table, so a later claim shows through it. A caller that
// needs the values from before a claim must copy them, as ClaimTest does with a plain auto.
const std::array<std::int32_t, 9>& CellsOf(Player p) { return p == Player::One ? YellowCell : GreenCell; }
const Sums& LinesOf(Player p) { return p == Player::One ? YellowLine : GreenLine; }
Player Other(Player p) { return p == Player::One ? Player::Two : Player::One; }

// Copies the checks in the order the report yields them, so that EXPECT_EQ can compare a whole
// report, order included, with a list written out in a test case.
std::vector<LineCheck> ToVector(const ClaimReport& report)
{
    std::vector<LineCheck> out;
    for (const LineCheck& check : report)
        out.push_back(check);
    return out;
}

class BoardTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetBoard();
    }

    // Nine characters for cells 1..9: Y yellow holds it, G green holds it, '.' free.
    static void Place(const std::string& position)
    {
        // On a wrong length ASSERT_EQ returns from Place at once, so the loop never indexes past
        // the end of the string.
        ASSERT_EQ(position.size(), 9u) << position;
        // Cells are claimed in ascending order, whoever owns them: a position describes a layout,
        // not the turns that led to it.
        for (int cell = 1; cell <= 9; ++cell) {
            const char c = position[static_cast<std::size_t>(cell - 1)];
            if (c == 'Y')
                ClaimCell(Player::One, cell);
            else if (c == 'G')
                ClaimCell(Player::Two, cell);
            else
                ASSERT_EQ(c, '.') << position;
        }
    }
};

// --- The constant tables ---------------------------------------------------

TEST(BoardTables, EachCellOwnsItsOwnBit)
{
    // Cell 1 weighs 1, cell 5 weighs 16 and cell 9 weighs 256. With one bit a cell, different sets
    // of cells can never add up to the same sum.
    for (std::size_t i = 0; i < CellWeight.size(); ++i)
        EXPECT_EQ(CellWeight[i], std::int32_t{1} << i) << "cell " << i + 1;
}

TEST(BoardTables, LineTargetIsTheWeightOfTheLineCells)
{
    // For example, the line of cells 3, 5 and 7 must have the target 4 + 16 + 64 = 84.
    for (std::size_t line = 0; line < LineCells.size(); ++line) {
        std::int32_t sum = 0;
        for (int cell : LineCells[line])
            sum += CellWeight[static_cast<std::size_t>(cell - 1)];
        EXPECT_EQ(LineTarget[line], sum) << "line " << line + 1;
    }
}

// A typo in LineCells could still produce a consistent LineTarget, so check
// the lines against the grid itself: eight distinct straight runs of three.
TEST(BoardTables, LineCellsAreTheEightStraightLinesOfTheGrid)
{
    std::vector<std::array<int, 3>> seen;
    for (const auto& cells : LineCells) {
        // Cells count from 1 along the rows, so cell 3 is row 0, column 2. A line listed as 3, 5,
        // 7 has the step (1, -1), which puts its third cell at row 2, column 0.
        const int row0 = (cells[0] - 1) / 3, col0 = (cells[0] - 1) % 3;
        const int dRow = (cells[1] - 1) / 3 - row0, dCol = (cells[1] - 1) % 3 - col0;
        // The last condition rejects a step of zero: a line naming one cell three times would
        // otherwise pass the two checks below.
        EXPECT_TRUE(std::abs(dRow) <= 1 && std::abs(dCol) <= 1 && (dRow || dCol))
            << cells[0] << "," << cells[1] << " are not neighbours";
        EXPECT_EQ((cells[2] - 1) / 3, row0 + 2 * dRow) << "line starting at " << cells[0];
        EXPECT_EQ((cells[2] - 1) % 3, col0 + 2 * dCol) << "line starting at " << cells[0];
        // Sorted, the same three cells compare equal in whatever direction a line lists them, so
        // 7, 5, 3 would count as a repeat of 3, 5, 7.
        auto sorted = cells;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), sorted), 0) << "line starting at " << cells[0] << " repeats";
        seen.push_back(sorted);
    }
}

// Pins both the line numbering (rows, columns, diagonals) and the report order.
TEST_F(BoardTest, ReportNamesTheLinesThroughTheCellInAscendingOrder)
{
    const std::array<std::vector<int>, 9> expected{{
        {1, 4, 7}, {1, 5}, {1, 6, 8},
        {2, 4}, {2, 5, 7, 8}, {2, 6},
        {3, 4, 8}, {3, 5}, {3, 6, 7},
    }};
    for (Player player : {Player::One, Player::Two}) {
        for (int cell = 1; cell <= 9; ++cell) {
            ResetBoard();
            std::vector<int> lines;
            for (const LineCheck& check : ClaimCell(player, cell))
                lines.push_back(check.line);
            EXPECT_EQ(lines, expected[static_cast<std::size_t>(cell - 1)])
                << "cell " << cell << " player " << (player == Player::One ? 1 : 2);
        }
    }
}

// --- Claims from named positions --------------------------------------------

struct ClaimCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* position;
    Player player;
    int cell;
    Sums claimerSums;  // claiming player's L1..L8 afterwards
    Sums otherSums;    // the other player's L1..L8, which the claim must not move
    // One entry for each line through the claimed cell, in ascending order, with whether the claim
    // leaves that line complete.
    std::vector<LineCheck> report;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class ClaimTest : public BoardTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, UpdatesTheClaimersLinesAndReportsCompletion)
{
    const ClaimCase& c = GetParam();
    Place(c.position);
    // A copy taken before the claim; a reference would compare the table with itself below.
    const auto otherCells = CellsOf(Other(c.player));

    const ClaimReport report = ClaimCell(c.player, c.cell);

    EXPECT_EQ(ToVector(report), c.report);
    EXPECT_EQ(LinesOf(c.player), c.claimerSums);
    EXPECT_EQ(LinesOf(Other(c.player)), c.otherSums);
    // A claimed cell stores its weight, not a flag: 16 for cell 5.
    EXPECT_EQ(CellsOf(c.player)[static_cast<std::size_t>(c.cell - 1)], CellWeight[static_cast<std::size_t>(c.cell - 1)]);
    EXPECT_EQ(CellsOf(Other(c.player)), otherCells);
    // The report and a separate question to IsLineComplete must agree on each line.
    for (const LineCheck& check : report)
        EXPECT_EQ(IsLineComplete(c.player, check.line), check.complete) << "line " << check.line;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ClaimTest,
    testing::Values(
        ClaimCase{"CentreOnEmptyBoard", ".........", Player::One, 5,
                  {0, 16, 0, 0, 16, 0, 16, 16}, {0, 0, 0, 0, 0, 0, 0, 0},
                  {{2, false}, {5, false}, {7, false}, {8, false}}},
        ClaimCase{"ThirdOfTopRowCompletesIt", "YY.......", Player::One, 3,
                  {7, 0, 0, 1, 2, 4, 1, 4}, {0, 0, 0, 0, 0, 0, 0, 0},
                  {{1, true}, {6, false}, {8, false}}},
        ClaimCase{"OpponentTakesTheThirdCell", "YY.......", Player::Two, 3,
                  {4, 0, 0, 0, 0, 4, 0, 4}, {3, 0, 0, 1, 2, 0, 1, 0},
                  {{1, false}, {6, false}, {8, false}}},
        ClaimCase{"LineWithAnOpponentCellStaysOpen", "YG.......", Player::One, 3,
                  {5, 0, 0, 1, 0, 4, 1, 4}, {2, 0, 0, 0, 2, 0, 0, 0},
                  {{1, false}, {6, false}, {8, false}}},
        ClaimCase{"CentreCompletesRowAndDiagonal", "Y..Y.Y..Y", Player::One, 5,
                  {1, 56, 256, 9, 16, 288, 273, 16}, {0, 0, 0, 0, 0, 0, 0, 0},
                  {{2, true}, {5, false}, {7, true}, {8, false}}},
        ClaimCase{"CentreCompletesThreeLines", "YY.Y.Y.YY", Player::One, 5,
                  {3, 56, 384, 9, 146, 288, 273, 16}, {0, 0, 0, 0, 0, 0, 0, 0},
                  {{2, true}, {5, true}, {7, true}, {8, false}}},
        ClaimCase{"GreenCompletesDiagonalAmongYellow", "G.YYG.Y..", Player::Two, 9,
                  {1, 16, 256, 1, 16, 256, 273, 16}, {4, 8, 64, 72, 0, 4, 0, 68},
                  {{3, false}, {6, false}, {7, true}}}),
    [](const testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// Everything outside the claimed cell and the lines through it is left as it
// was, and the refreshed sums come from the stored cells, not from adding on.
TEST_F(BoardTest, ClaimWritesOnlyTheCellAndTheLinesThroughIt)
{
    // Values no game produces, so that each entry shows whether it was kept, overwritten or summed
    // up afresh.
    for (std::size_t i = 0; i < 9; ++i) {
        YellowCell[i] = static_cast<std::int32_t>((i + 1) * (i + 1) * 100);
        GreenCell[i] = static_cast<std::int32_t>(-1 - static_cast<int>(i));
    }
    for (std::size_t i = 0; i < 8; ++i) {
        YellowLine[i] = static_cast<std::int32_t>(7000 + i);
        GreenLine[i] = static_cast<std::int32_t>(9000 + i);
    }
    const auto greenCells = GreenCell;
    const auto greenLines = GreenLine;

    ClaimCell(Player::One, 5);

    const std::array<std::int32_t, 9> yellowCells{100, 400, 900, 1600, 16, 3600, 4900, 6400, 8100};
    const Sums yellowLines{7000, 1600 + 16 + 3600, 7002, 7003, 400 + 16 + 6400, 7005, 100 + 16 + 8100, 900 + 16 + 4900};
    EXPECT_EQ(YellowCell, yellowCells);
    EXPECT_EQ(YellowLine, yellowLines);
    EXPECT_EQ(GreenCell, greenCells);
    EXPECT_EQ(GreenLine, greenLines);
}

TEST_F(BoardTest, LineSharedByBothPlayersNeverCompletes)
{
    for (int line = 1; line <= 8; ++line) {
        const auto& cells = LineCells[static_cast<std::size_t>(line - 1)];
        // Every split of the three cells in which each player holds at least one.
        for (int yellowMask = 1; yellowMask < 7; ++yellowMask) {
            // A claim does not take the cell from the other player's table. Without the reset,
            // green would hold all three cells after splits 1 and 2.
            ResetBoard();
            for (std::size_t i = 0; i < 3; ++i) {
                const Player owner = (yellowMask >> i) & 1 ? Player::One : Player::Two;
                for (const LineCheck& check : ClaimCell(owner, cells[i]))
                    EXPECT_FALSE(check.line == line && check.complete) << "line " << line << " split " << yellowMask;
            }
            EXPECT_FALSE(IsLineComplete(Player::One, line)) << "line " << line << " split " << yellowMask;
            EXPECT_FALSE(IsLineComplete(Player::Two, line)) << "line " << line << " split " << yellowMask;
        }
    }
}

TEST_F(BoardTest, ResetClearsTheBoard)
{
    for (int cell = 1; cell <= 9; ++cell) {
        ClaimCell(Player::One, cell);
        ClaimCell(Player::Two, cell);
    }

    ResetBoard();

    for (Player player : {Player::One, Player::Two})
        for (int line = 1; line <= 8; ++line)
            EXPECT_FALSE(IsLineComplete(player, line)) << "line " << line;
    EXPECT_EQ(YellowCell, (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(GreenCell, (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(YellowLine, Sums{});
    EXPECT_EQ(GreenLine, Sums{});
    EXPECT_EQ(GameOutcome(), Outcome::Open);
}

// Catches a win not seen on any of the eight lines, a line shared by both
// players taken for a win, a full board with a line taken for a draw, and a
// board with a free cell taken for one.
TEST_F(BoardTest, TheOutcomeIsTheLineAPlayerHoldsOrTheFullBoardWithoutOne)
{
    const struct {
        const char* position;
        Outcome outcome;
    } cases[] = {
        {".........", Outcome::Open},
        {"YY.GG....", Outcome::Open},
        {"YYY.GG...", Outcome::Player1Won},
        {"GG.YYYG..", Outcome::Player1Won},
        {"Y.GY.GYG.", Outcome::Player1Won},
        {".YG.YGY.G", Outcome::Player2Won},
        {"G.YYG...G", Outcome::Player2Won},
        {"YGG.GYGYY", Outcome::Player2Won},
        {"GYYYGGYGY", Outcome::Draw},
        {"YGYYGGGYY", Outcome::Draw},
        {"YGYYGGGY.", Outcome::Open},
        {"GYGYYGG.Y", Outcome::Open},
        {"GYGYYGGYY", Outcome::Player1Won},
    };
    for (const auto& c : cases) {
        ResetBoard();
        Place(c.position);
        EXPECT_EQ(GameOutcome(), c.outcome) << c.position;
    }
}

// Every way of sharing out the nine cells, claimed in a rotating order, checked
// after each single claim: stored sums match the stored cells, and a line is
// complete exactly when its owner holds all three of its cells.
TEST_F(BoardTest, StoredSumsAlwaysMatchTheCells)
{
    // Three states for each of nine cells make 3^9 = 19683 positions, including many that
    // alternating turns could not reach.
    int positions = 1;
    for (int i = 0; i < 9; ++i)
        positions *= 3;

    for (int position = 0; position < positions; ++position) {
        ResetBoard();
        std::array<int, 9> owner{};  // 0 free, 1 yellow, 2 green
        // Reads the position as a base-3 number with cell 1 as its lowest digit. Position 5 is 2 +
        // 1 * 3, so cell 1 is green, cell 2 is yellow and the rest are free.
        for (int i = 0, rest = position; i < 9; ++i, rest /= 3)
            owner[static_cast<std::size_t>(i)] = rest % 3;

        // Holds only what has been claimed so far, apart from the tables under test; owner already
        // knows the final position and would call lines held too early.
        std::string claimed(9, '.');
        for (int step = 0; step < 9; ++step) {
            // Visits each cell once, starting at a cell that depends on the position: position 5
            // begins at cell 6 and wraps from 9 to 1.
            const int cell = (position + step) % 9 + 1;
            const int who = owner[static_cast<std::size_t>(cell - 1)];
            if (who == 0)
                continue;
            ClaimCell(who == 1 ? Player::One : Player::Two, cell);
            claimed[static_cast<std::size_t>(cell - 1)] = who == 1 ? 'Y' : 'G';

            // Both players are checked after each claim, so a claim that disturbs the opponent's
            // sums is caught as well.
            for (Player player : {Player::One, Player::Two}) {
                const char mark = player == Player::One ? 'Y' : 'G';
                for (std::size_t line = 0; line < 8; ++line) {
                    std::int32_t fromCells = 0;
                    bool held = true;
                    for (int c : LineCells[line]) {
                        fromCells += CellsOf(player)[static_cast<std::size_t>(c - 1)];
                        held = held && claimed[static_cast<std::size_t>(c - 1)] == mark;
                    }
                    const int lineNumber = static_cast<int>(line) + 1;
                    if (LinesOf(player)[line] != fromCells || IsLineComplete(player, lineNumber) != held) {
                        ADD_FAILURE() << "after claiming cell " << cell << " in " << claimed << " player "
                                      << (player == Player::One ? 1 : 2) << " line " << lineNumber << ": stored "
                                      << LinesOf(player)[line] << ", cells give " << fromCells << ", held " << held;
                        // Ends the test at the first mismatch, whose message names the claim, the
                        // player and the line.
                        return;
                    }
                }
            }
        }
    }
}

// --- Numbers outside the board ----------------------------------------------

// Debug builds stop at the assert; release builds must ignore the call without
// touching memory outside the tables (the sanitizer build would notice).
using BoardStateDeathTest = BoardTest;

TEST_F(BoardStateDeathTest, OutOfRangeNumbersAreRejected)
{
    // The numbers just past either end, and a negative one.
    for (int cell : {0, 10, -1}) {
        EXPECT_DEBUG_DEATH(
            {
                const ClaimReport report = ClaimCell(Player::One, cell);
                EXPECT_TRUE(report.empty());
            },
            "")
            << "cell " << cell;
    }
    for (int line : {0, 9, -1})
        EXPECT_DEBUG_DEATH(EXPECT_FALSE(IsLineComplete(Player::Two, line)), "") << "line " << line;

    // Where the assert is active the calls run in a child process and cannot change these tables.
    // With NDEBUG they run here, and this shows that they wrote nothing.
    EXPECT_EQ(YellowCell, (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(YellowLine, Sums{});
}

}  // namespace
