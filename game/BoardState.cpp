// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "game/BoardState.h"

#include <cassert>

// Keeps each player's claimed cells and line sums in four global blocks and works out the game's
// result from them. ClaimCell writes a cell's weight, then refreshes the stored sums of the lines
// through it, which IsLineComplete compares with their targets. GameOutcome relies on those sums,
// so cells written without ClaimCell would leave it judging old ones. ResetBoard must clear cells
// and sums together.
std::array<std::int32_t, 9> YellowCell{};
std::array<std::int32_t, 8> YellowLine{};
std::array<std::int32_t, 8> GreenLine{};
std::array<std::int32_t, 9> GreenCell{};


namespace {

struct CellLines {
    std::array<int, MaxLinesThroughCell> lines{};
    std::size_t count = 0;
};

// Built from LineCells so the two can never disagree. Walking the lines in
// order leaves each cell's list in ascending line order, which the report keeps.
constexpr std::array<CellLines, 9> BuildLinesThroughCell()
{
    std::array<CellLines, 9> table{};
    for (std::size_t line = 0; line < LineCells.size(); ++line) {
        for (int cell : LineCells[line]) {
            CellLines& entry = table[static_cast<std::size_t>(cell - 1)];
            entry.lines[entry.count++] = static_cast<int>(line) + 1;
        }
    }
    return table;
}

// Being constexpr, the table is built at compile time, where an index outside either array stops
// the build.
constexpr std::array<CellLines, 9> LinesThroughCell = BuildLinesThroughCell();

bool IsCell(int cell) { return cell >= 1 && cell <= static_cast<int>(CellWeight.size()); }
bool IsLine(int line) { return line >= 1 && line <= static_cast<int>(LineCells.size()); }

std::array<std::int32_t, 9>& CellsOf(Player player)
{
    return player == Player::One ? YellowCell : GreenCell;
}

std::array<std::int32_t, 8>& LinesOf(Player player)
{
    return player == Player::One ? YellowLine : GreenLine;
}

}  // namespace

void ClaimReport::push_back(LineCheck check)
{
    assert(count_ < items_.size());
    if (count_ < items_.size())
        items_[count_++] = check;
}

const LineCheck& ClaimReport::operator[](std::size_t i) const
{
    assert(i < count_);
    return items_[i < count_ ? i : 0];
}

ClaimReport ClaimCell(Player player, int cell)
{
    ClaimReport report;
    assert(IsCell(cell));
    if (!IsCell(cell))
        return report;

    auto& cells = CellsOf(player);
    auto& sums = LinesOf(player);
    const auto cellIndex = static_cast<std::size_t>(cell - 1);
    // Assigned, not added, so claiming the same cell twice changes nothing.
    cells[cellIndex] = CellWeight[cellIndex];

    // Recomputed from the cells rather than incremented, so a sum can never
    // drift from the cells it describes.
    const CellLines& through = LinesThroughCell[cellIndex];
    for (std::size_t i = 0; i < through.count; ++i) {
        const auto lineIndex = static_cast<std::size_t>(through.lines[i] - 1);
        std::int32_t sum = 0;
        for (int member : LineCells[lineIndex])
            sum += cells[static_cast<std::size_t>(member - 1)];
        sums[lineIndex] = sum;
    }

    for (std::size_t i = 0; i < through.count; ++i) {
        const int line = through.lines[i];
        // Reads the stored sum, so it must come after the refresh above.
        report.push_back({line, IsLineComplete(player, line)});
    }
    return report;
}

bool IsLineComplete(Player player, int line)
{
    assert(IsLine(line));
    if (!IsLine(line))
        return false;
    const auto lineIndex = static_cast<std::size_t>(line - 1);
    return LinesOf(player)[lineIndex] == LineTarget[lineIndex];
}

void ResetBoard()
{
    YellowLine.fill(0);
    YellowCell.fill(0);
    GreenCell.fill(0);
    GreenLine.fill(0);
}

Outcome GameOutcome()
{
    // Lines come before the full-board test, so a win with the last free cell isn't taken for a
    // draw.
    for (const Player player : {Player::One, Player::Two})
        for (int line = 1; line <= static_cast<int>(LineCells.size()); ++line)
            if (IsLineComplete(player, line))
                return WinOf(player);
    // A cell is free only while both players' entries are 0.
    for (std::size_t cell = 0; cell < CellWeight.size(); ++cell)
        if (YellowCell[cell] == 0 && GreenCell[cell] == 0)
            return Outcome::Open;
    return Outcome::Draw;
}
