// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The score file: one per surname, in the working directory, named by the
// surname exactly as typed, without extension. Three lines, each a whole number
// as StrToInt reads it (leading blanks, an optional sign, or "$" and hex digits):
// player 1's wins, player 2's wins, draws. It is read with CR LF, a lone LF or a
// lone CR as line breaks, a fourth line and beyond ignored and a missing line
// read as empty text; it is written from the status panels' texts, unconverted,
// each line followed by CR LF, in Windows-1252. Three wins for player 1, none for
// player 2 and twelve draws are the ten bytes "3\r\n0\r\n12\r\n".

#include <QString>
#include <array>
#include <cstdint>

struct StoredScore {
    std::array<QString, 3> Lines;       // as the file has them, for the status panels
    std::array<std::int32_t, 3> Counts;  // their values, for the counters
};

// Reads and converts all three lines before anyone sees any of them, so that a
// file that is no score file changes nothing. Raises the errors of
// TStrings::LoadFromFile, and StrToInt's conversion error for the first line
// that is no whole number.
StoredScore ReadScoreFile(const QString& fileName);

// Replaces the file with the three lines as they are, each followed by CR LF.
// Raises the errors of TStrings::SaveToFile.
void WriteScoreFile(const QString& fileName, const StoredScore& score);

// Whether a surname can name a score file in the working directory and nowhere
// else: no path separator ("/", or the "\" of other systems) and no control
// character. Blanks, dots and umlauts are all fine.
bool IsScoreFileName(const QString& surname);
