// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <string_view>

// How often a test repeats a trial whose moment is left to chance, such as a
// save killed part way. By default it runs the few rounds that catch the
// faults it is written for, each shown failing on them, so that the suite stays
// quick; with TERNIO_MANY_ROUNDS=1 in the environment, as CI runs it
// (.ci/run), it runs many, which also reach moments that a few rounds seldom do.
inline int Rounds(int few, int many)
{
    const char* asked = std::getenv("TERNIO_MANY_ROUNDS");
    return asked && std::string_view(asked) == "1" ? many : few;
}
