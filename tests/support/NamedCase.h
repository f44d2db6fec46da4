// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>

// A row of a table of test cases: the name GoogleTest gives the case and prints
// for the row, found through this base for every row type.
struct NamedCase {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& out, const NamedCase& row) { return out << row.name; }
