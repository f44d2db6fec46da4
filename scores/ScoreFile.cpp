// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "scores/ScoreFile.h"

#include "platform/Controls.h"
#include "platform/RunTime.h"
#include "platform/Strings.h"

StoredScore ReadScoreFile(const QString& fileName)
{
    // A score file is held to the capacity of the memo it was made for.
    TStrings lines(TMemo::kCapacity);
    lines.LoadFromFile(fileName);
    StoredScore score;
    for (int i = 0; i < 3; ++i) {
        score.Lines[std::size_t(i)] = lines[i];
        score.Counts[std::size_t(i)] = StrToInt(lines[i]);
    }
    return score;
}

void WriteScoreFile(const QString& fileName, const StoredScore& score)
{
    TStrings lines(TMemo::kCapacity);
    for (const QString& line : score.Lines)
        lines.Add(line);
    lines.SaveToFile(fileName);
}

bool IsScoreFileName(const QString& surname)
{
    for (const QChar c : surname)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}
