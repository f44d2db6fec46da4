// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>

// The run-time library the forms use, with the component library's syntax and
// German messages.

// Accepts any number of leading blanks (blanks only, not tabs), then either a
// decimal number with an optional single sign within the 32-bit signed range, or
// "$" and hexadecimal digits whose value fits in 32 bits, read as a two's-complement
// pattern. Nothing may follow. Raises EConvertError
// "'<text>' ist kein gültiger Integerwert" otherwise.
std::int32_t StrToInt(const QString& text);
QString IntToStr(std::int32_t value);

// True when the name, or the link it names, leads to anything but a directory:
// a FIFO or a device counts as a file, a directory or a dangling link does not.
// A name of blanks only names no file.
bool FileExists(const QString& fileName);

// True when the last part of the name consists of blanks only. Windows allows
// no such file name, and the layer keeps to that: it neither reads nor writes a
// file under such a name, not even one that an older version left.
bool IsBlankFileName(const QString& fileName);

// The local clock, replaceable so that tests can set the time of day.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);  // an empty function restores the real clock

// The regional settings behind the texts of dates, times and numbers: the
// user's own until set. The application sets those of the language its windows
// speak.
QLocale FormatLocale();
void SetFormatLocale(const QLocale& locale);
// The regional settings that go with the language a program speaks: the
// user's own where they are of that language (a British player's English, an
// Austrian's German), else the language's own. Under the C locale, or a
// German program on an English machine, the dates and times are then written
// as the texts around them.
QLocale FormatLocaleFor(const QLocale& language, const QLocale& system);

// The short date form of the regional settings.
QString DateToStr(const QDate& date);
// The long time form of the regional settings: hours, minutes and seconds, with
// the regional separator and, where the region uses one, the AM/PM designator.
QString TimeToStr(const QTime& time);
