// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The system's side of the files TStrings reads and writes, one file per
// system (FileAccess_unix.cpp, FileAccess_win.cpp): each keeps the promises of
// TStrings::LoadFromFile and TStrings::SaveToFile (Strings.h) with its own
// system's means.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// The bytes of a regular file, at most `limit` of them where a limit is given.
// Raises EFOpenError where the name is anything but a regular file that can be
// opened, and EReadError where reading fails.
QByteArray ReadRegularFile(const QString& fileName, std::optional<qint64> limit);

// Replaces the file whole, all or nothing, with what `write` writes to the
// device it is given. Raises EFCreateError where the file cannot be created or
// replaced, and EWriteError where writing fails; `write` may raise it too.
void ReplaceRegularFile(const QString& fileName, const std::function<void(QIODevice&)>& write);

// The errors of both, with their messages.
[[noreturn]] void CannotOpen(const QString& fileName);
[[noreturn]] void CannotCreate(const QString& fileName);
[[noreturn]] void CannotRead();
[[noreturn]] void CannotWrite();

// How the names a save hides its files under begin: a full stop, the
// program's name and "-".
QString HiddenNamePrefix();
