// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "scores/ScoreFile.h"

#include <QString>
#include <cstdint>
#include <functional>

// The three counts of a score, in the order the score file keeps them.
enum class ScoreCount { Player1Wins, Player2Wins, DrawCount };
using enum ScoreCount;

// The running score of whoever signed in last: player 1's wins, player 2's wins
// and the draws. The sign-in loads it from the surname's score file, the game
// window counts each result on it and shows it in its status bar, leaving saves
// it to the file, and the evaluation window reckons its shares from it. A new
// game keeps it: it runs on for as long as the program runs.
//
// Each count is a value and the text the status bar shows and the file keeps:
// the text a file gave it ("007", "  +5", "$1F") until the count goes up, and
// from then on its value in decimal.
class Score {
public:
    QString Text(ScoreCount count) const { return stored_.Lines[Index(count)]; }
    std::int32_t Value(ScoreCount count) const { return stored_.Counts[Index(count)]; }

    // One more. A count that a person edited up to the top of the 32-bit range
    // stays there rather than wrap round to the most negative number.
    void CountOnce(ScoreCount count);
    // The surname's score file, all or nothing: a file that is no score file
    // raises ReadScoreFile's error and changes nothing, so that leaving can
    // never write a score over it.
    void Load(const QString& fileName);
    // Nothing won yet, as for a surname without a score file.
    void Clear();
    // The score as a score file holds it.
    void Take(const StoredScore& stored);
    // Writes the three texts as they are into the score file.
    void Save(const QString& fileName) const;

    // Runs after every change, for whatever shows the score.
    std::function<void()> OnChange;

private:
    static std::size_t Index(ScoreCount count) { return std::size_t(count); }
    static StoredScore NothingWon() { return {{"0", "0", "0"}, {0, 0, 0}}; }
    void Changed() const;

    StoredScore stored_ = NothingWon();
};

// The one score of the run.
extern Score RunningScore;
