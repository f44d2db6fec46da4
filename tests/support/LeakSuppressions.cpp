// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Linked into everything a sanitizer build runs: fontconfig keeps a cache for the
// life of the process that LeakSanitizer cannot see a pointer to, and would
// otherwise fail every run at its end. From Qt 6.11 on, Qt's font cache is kept
// so too; its stacks end inside libQt6Gui, which carries no frame pointers, so
// only the library names it. libdbus keeps what a failed attempt to reach the
// session bus allocated (a program asks it whether a screen reader runs), once
// for the life of the process.

#include <QtGlobal>

extern "C" const char* __lsan_default_suppressions()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:libdbus-1.so\n";
#else
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
#endif
}
