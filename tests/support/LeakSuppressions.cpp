// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Linked into everything a sanitizer build runs: fontconfig keeps a cache for the
// life of the process that LeakSanitizer cannot see a pointer to, and would
// otherwise fail every run at its end. From Qt 6.11 on, Qt's font cache is kept
// so too; its stacks end inside libQt6Gui, which carries no frame pointers, so
// only the library names it.

#include <QtGlobal>

extern "C" const char* __lsan_default_suppressions()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\n";
#else
    return "leak:libfontconfig.so\n";
#endif
}
