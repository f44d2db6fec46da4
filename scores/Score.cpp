// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "scores/Score.h"

#include "platform/RunTime.h"

#include <limits>

// Both ways of changing the score, counting a result and taking a whole one, update the stored
// values and texts first and then run OnChange.
Score RunningScore;

void Score::CountOnce(ScoreCount count)
{
    std::int32_t& value = stored_.Counts[Index(count)];
    if (value < std::numeric_limits<std::int32_t>::max())
        ++value;
    // Runs even at the limit, where "$7FFFFFFF" becomes "2147483647".
    stored_.Lines[Index(count)] = IntToStr(value);
    Changed();
}

void Score::Load(const QString& fileName)
{
    // An error raised while reading skips Take, so score and listener stay untouched.
    Take(ReadScoreFile(fileName));
}

void Score::Clear()
{
    Take(NothingWon());
}

void Score::Take(const StoredScore& stored)
{
    stored_ = stored;
    Changed();
}

void Score::Save(const QString& fileName) const
{
    WriteScoreFile(fileName, stored_);
}

void Score::Changed() const
{
    // Calling an empty std::function would throw.
    if (OnChange)
        OnChange();
}
