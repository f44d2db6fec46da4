// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What every system's claims share: where they are taken. The locks
// themselves are each system's own (ScoreClaim_unix.cpp, ScoreClaim_win.cpp).

#include "scores/ScoreClaim.h"

namespace {

std::optional<std::vector<QByteArray>>& TestPlaces()
{
    static std::optional<std::vector<QByteArray>> places;
    return places;
}

}  // namespace

std::vector<QByteArray> ScoreClaim::UserPlaces()
{
    return TestPlaces() ? *TestPlaces() : SystemPlaces(false);
}

void ScoreClaim::SetUserPlaces(std::vector<QByteArray> places)
{
    TestPlaces() = places.empty() ? std::nullopt : std::optional(std::move(places));
}

std::optional<ScoreClaim> ScoreClaim::Take(const QString& surname)
{
    return Take(surname, TestPlaces() ? *TestPlaces() : SystemPlaces(true));
}
