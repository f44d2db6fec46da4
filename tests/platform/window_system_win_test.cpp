// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What Windows says of a screen reader, as the program follows it.

#include "platform/WindowSystem.h"
#include "tests/support/TestApplication.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <windows.h>

namespace {

void SayScreenReaderRuns(bool running)
{
    ::SystemParametersInfoW(SPI_SETSCREENREADER, running, nullptr, SPIF_SENDCHANGE);
}

// Catches a screen reader the program never hears of, and one that starts or
// stops while the program runs and goes unheard.
TEST(FollowingTheScreenReader, TheProgramHearsWindowsSettingAndEachChange)
{
    BOOL before = FALSE;
    ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &before, 0);
    SayScreenReaderRuns(false);
    // Windows tells the change to the program's windows.
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QList<bool> heard;
    FollowScreenReader(&window, [&](bool running) { heard << running; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false}; }, 5000)) << heard.size();
    SayScreenReaderRuns(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true}; }, 5000)) << heard.size();
    SayScreenReaderRuns(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true, false}; }, 5000)) << heard.size();
    SayScreenReaderRuns(before);
}

}  // namespace
