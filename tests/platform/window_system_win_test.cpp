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

bool SetScreenReaderParameter(bool running)
{
    return ::SystemParametersInfoW(SPI_SETSCREENREADER, running, nullptr, 0);
}

// Catches a screen reader the program never hears of, and one that starts or
// stops while the program runs and goes unheard. A screen reader sets the
// parameter, and Windows tells every window that it changed; the test tells
// its own window, so that the change's broadcast is not Wine's to deliver.
TEST(FollowingTheScreenReader, TheProgramHearsWindowsSettingAndEachChange)
{
    BOOL before = FALSE;
    ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &before, 0);
    if (!SetScreenReaderParameter(false))
        GTEST_SKIP() << "this Windows keeps no screen reader parameter";
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto tellChange = [&window](bool running) {
        SetScreenReaderParameter(running);
        ::SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0);
    };

    QList<bool> heard;
    FollowScreenReader(&window, [&](bool running) { heard << running; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false}; }, 5000)) << heard.size();
    tellChange(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true}; }, 5000)) << heard.size();
    tellChange(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true, false}; }, 5000)) << heard.size();
    SetScreenReaderParameter(before);
}

}  // namespace
