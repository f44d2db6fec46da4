// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QTranslator;

// The program's command line, read before Qt starts, so that asking for help or
// the version, or a mistyped option, needs no display. The program has three
// options of its own, -h/--help, --version and --keyboard; every option Qt
// documents for all its programs (-platform, -display, -style...) passes on to Qt.
struct CommandLine {
    // Set when the program ends here: 0 after the help or the version, 2 for an
    // argument that is neither ours nor Qt's.
    std::optional<int> exitCode;
    QString output;  // for stdout
    QString error;   // for stderr
    // Whether -platform chose the window system.
    bool platformChosen = false;
    // Whether --keyboard asked for the board on the keys.
    bool boardOnKeys = false;
};

// The arguments without the program's name. What it says comes in the
// language of the translation given, else as written.
CommandLine ReadCommandLine(const QStringList& arguments, const QTranslator* language = nullptr);

// The one line for a program that finds no window system to show its windows on.
QString NoDisplayText(const QTranslator* language = nullptr);
