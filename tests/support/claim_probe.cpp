// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Another game's claims, for the tests that need a second process: claims
// surnames in its working directory one after the other, as sign-ins do.
//
//   claim_probe [--in <folder>] <surname>...
//
// The lock files go to the user's own folder for them, or with --in to the
// folder "ternio" in <folder>. Prints "granted" or "refused" for each, one a line; the claim moves to each
// surname granted. It then holds its claim until its standard input ends, and
// ends by returning from main, so that its claim goes as a halt lets it go.

#include "scores/ScoreClaim.h"

#include <cstdio>
#include <cstring>

namespace {

ScoreClaim claim;

}  // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    QByteArray folder;
    if (argc > 2 && std::strcmp(argv[1], "--in") == 0) {
        folder = argv[2];
        first = 3;
    }
    for (int i = first; i < argc; ++i) {
        const QString surname = QString::fromLocal8Bit(argv[i]);
        std::optional<ScoreClaim> taken = folder.isEmpty() ? ScoreClaim::Take(surname) : ScoreClaim::Take(surname, folder);
        std::puts(taken ? "granted" : "refused");
        if (taken)
            claim = std::move(*taken);
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
