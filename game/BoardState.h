// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The board as plain numbers. Each cell owns one bit, so a player's sum over a
// line equals that line's target exactly when the player holds all three cells.
//
// Every table and block below is stored 0-based: cell k (1..9) lives at index
// k-1 and line n (1..8) at index n-1. Callers speak in cell and line numbers.

#include <array>
#include <cstddef>
#include <cstdint>

// Cells are numbered row by row from the top left: 1 2 3 / 4 5 6 / 7 8 9.
inline constexpr std::array<std::int32_t, 9> CellWeight{1, 2, 4, 8, 16, 32, 64, 128, 256};

// Rows, then columns, then the diagonal from cell 1 and the one from cell 3.
// Other code refers to lines by number, so this order must not change.
inline constexpr std::array<std::array<int, 3>, 8> LineCells{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};

inline constexpr std::array<std::int32_t, 8> LineTarget{7, 56, 448, 73, 146, 292, 273, 84};

// Per-game state. A cell holds its CellWeight once the player has claimed it,
// otherwise 0; a line holds the player's sum as of the last claim touching it.
extern std::array<std::int32_t, 9> YellowCell;
extern std::array<std::int32_t, 8> YellowLine;
extern std::array<std::int32_t, 8> GreenLine;
extern std::array<std::int32_t, 9> GreenCell;

// One is yellow, Two is green.
enum class Player { One, Two };

// How a game stands after its claims: won by the player who holds a complete
// line, drawn once every cell is claimed without one, open until then.
enum class Outcome { Open, Player1Won, Player2Won, Draw };

constexpr Outcome WinOf(Player player)
{
    return player == Player::One ? Outcome::Player1Won : Outcome::Player2Won;
}

// The centre lies on the most lines: its row, its column and both diagonals.
inline constexpr std::size_t MaxLinesThroughCell = 4;

struct LineCheck {
    int line;       // 1..8
    bool complete;  // the player's sum of the line reached LineTarget
    bool operator==(const LineCheck&) const = default;
};

// What a claim did to the lines through the cell, in ascending line order.
// Fixed capacity so a claim never allocates.
class ClaimReport {
public:
    void push_back(LineCheck check);

    const LineCheck* begin() const { return items_.data(); }
    const LineCheck* end() const { return items_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const LineCheck& operator[](std::size_t i) const;

private:
    std::array<LineCheck, MaxLinesThroughCell> items_{};
    std::size_t count_ = 0;
};

// Records the cell (1..9) for the player and refreshes that player's sums of
// the lines through it. Nothing else on the board is read or written.
ClaimReport ClaimCell(Player player, int cell);

// Whether the player's stored sum of the line (1..8) has reached its target.
bool IsLineComplete(Player player, int line);

// The game's outcome, from the blocks alone. A won board takes no more claims,
// so only one player can hold a line; were both to, player 1 is named.
Outcome GameOutcome();

// Clears all four blocks for a new game.
void ResetBoard();
