// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdio>

// Writes text to stdout or stderr: what a program says before its windows, or
// without any. On Linux in the terminal's encoding (Console_unix.cpp); on
// Windows to the console the program was started from, or where none is, in a
// message box (Console_win.cpp).
void Print(const QString& text, FILE* stream);
