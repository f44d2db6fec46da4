// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The claim on a surname on Windows, between this process and another one
// (claim_probe), in the user's own place for the lock files.

#include "scores/ScoreClaim.h"
#include "tests/support/ClaimProbe.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WorkingDirectory.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Catches a claim that another game does not refuse while it runs, one that
// refuses another surname or folder, one that outlives a game killed with
// TerminateProcess, and a lock file left behind.
TEST(ScoreClaimWindows, AnotherGameIsRefusedTheSurnameWhileTheFirstRunsAndGetsItOnceItIsKilled)
{
    InWorkingDirectory directory;
    QTemporaryDir places;
    const std::vector<QByteArray> place{QFile::encodeName(places.path())};
    const QString lockFolder = places.path() + QStringLiteral("/Ternio");

    ClaimProbe first;
    ASSERT_EQ(first.Start(directory.Path(), {"Müller"}, place), QStringList{"granted"});
    EXPECT_FALSE(ScoreClaim::Take("Müller", place));
    EXPECT_TRUE(ScoreClaim::Take("Meier", place));
    {
        InWorkingDirectory another;
        EXPECT_TRUE(ScoreClaim::Take("Müller", place)) << "another folder";
    }
    first.Kill();

    const std::optional<ScoreClaim> claim = ScoreClaim::Take("Müller", place);
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->Held());
    ClaimProbe second;
    EXPECT_EQ(second.Start(directory.Path(), {"Müller"}, place), QStringList{"refused"});
    EXPECT_TRUE(directory.Files().isEmpty()) << "nothing in the player's folder";
}

// Catches lock files that stay once their games have ended.
TEST(ScoreClaimWindows, NoLockFileOutlivesItsGame)
{
    InWorkingDirectory directory;
    QTemporaryDir places;
    const std::vector<QByteArray> place{QFile::encodeName(places.path())};
    {
        ClaimProbe killed;
        ASSERT_EQ(killed.Start(directory.Path(), {"Müller"}, place), QStringList{"granted"});
        killed.Kill();
    }
    {
        const std::optional<ScoreClaim> claim = ScoreClaim::Take("Meier", place);
        ASSERT_TRUE(claim && claim->Held());
    }
    EXPECT_TRUE(QDir(places.path() + QStringLiteral("/Ternio"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// Catches places that depend on a variable of the start's: the user's local
// application data, as Windows names it.
TEST(ScoreClaimWindows, TheUserPlaceIsTheLocalApplicationData)
{
    const std::vector<QByteArray> places = ScoreClaim::UserPlaces();
    ASSERT_EQ(places.size(), 1u);
    qputenv("LOCALAPPDATA", "C:\\anderswo");
    ClaimProbe other;
    EXPECT_EQ(other.Where(), places);
}

}  // namespace
