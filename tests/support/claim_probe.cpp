// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Another game's claims, for the tests that need a second process: claims
// surnames in its working directory one after the other, as sign-ins do.
//
//   claim_probe [--in <place>]... <surname>...
//   claim_probe --where
//
// The lock files go to the user's places for them, or to the places given
// with --in, in that order. Prints "granted", "unguarded" (granted, but
// without a lock behind it) or "refused" for each surname, one a line; the
// claim moves to each surname granted. It then holds its claim until its
// standard input ends, and ends by returning from main, so that its claim goes
// as a halt lets it go. With --where it prints the user's places, one a line.

#include "scores/ScoreClaim.h"

#include <cstdio>
#include <cstring>

namespace {

ScoreClaim claim;

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--where") == 0) {
        for (const QByteArray& place : ScoreClaim::UserPlaces())
            std::puts(place.constData());
        return 0;
    }
    int first = 1;
    std::vector<QByteArray> places;
    for (; first + 1 < argc && std::strcmp(argv[first], "--in") == 0; first += 2)
        places.emplace_back(argv[first + 1]);
    for (int i = first; i < argc; ++i) {
        const QString surname = QString::fromLocal8Bit(argv[i]);
        std::optional<ScoreClaim> taken = places.empty() ? ScoreClaim::Take(surname) : ScoreClaim::Take(surname, places);
        std::puts(!taken ? "refused" : taken->Held() ? "granted" : "unguarded");
        if (taken)
            claim = std::move(*taken);
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
