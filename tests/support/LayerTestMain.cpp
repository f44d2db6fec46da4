// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The main program of the layer's widget tests: the layer alone, as any
// program on it would start it.

#include "tests/support/TestApplication.h"

int main(int argc, char* argv[])
{
    return RunWidgetTests(argc, argv, {});
}
