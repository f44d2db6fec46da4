// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Linked into everything a sanitizer build runs: fontconfig keeps a cache for the
// life of the process that LeakSanitizer cannot see a pointer to, and would
// otherwise fail every run at its end.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
