// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// How Windows asks a program to end, seen from outside a real one
// (halt_probe): the end of the session and a close request from outside end
// it through a halt, with 0 and no close handler; the player's own close is
// the window's close.

#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <windows.h>

namespace {

struct EndingCase : NamedCase {
    // Sends the window what the case is about.
    void (*send)(HWND window);
    int exitCode;
    QStringList output;  // after "shown"
};

const QStringList kHalted{"destroyed main", "finalized"};

const EndingCase kEndings[] = {
    {"ACloseRequestFromOutside", [](HWND window) { ::PostMessageW(window, WM_CLOSE, 0, 0); }, 0, kHalted},
    {"TheEndOfTheSession",
     [](HWND window) {
         DWORD_PTR answer = 0;
         ::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
         ::SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
     },
     0, kHalted},
    {"ThePlayersClose", [](HWND window) { ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }, 3,
     {"closed main", "finalized"}},
};

class EndingOnWindows : public testing::TestWithParam<EndingCase> {};

// Catches a close request from outside (taskkill, the task manager) or the
// end of the session that runs the window's close handler, as the player's
// close does, and so saves or asks; one that does not end the program, or
// with another code; and a player's close taken for one from outside.
TEST_P(EndingOnWindows, EndsThroughAHaltOrClosesAsTheRequestSays)
{
    QProcess probe;
    probe.start(QStringLiteral(HALT_PROBE), {QStringLiteral("shown")});
    ASSERT_TRUE(probe.waitForReadyRead(30000)) << probe.readAllStandardError().toStdString();
    ASSERT_EQ(probe.readLine().trimmed(), "shown");
    HWND window = nullptr;
    for (int wait = 0; wait < 300 && !window; ++wait) {
        window = ::FindWindowW(nullptr, L"main");
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(window, nullptr);

    GetParam().send(window);
    const bool ended = probe.waitForFinished(15000);
    if (!ended)
        probe.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(probe.exitCode(), GetParam().exitCode);
    QStringList output;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            output << QString::fromUtf8(line.trimmed());
    EXPECT_EQ(output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(EndOfSessionWindows, EndingOnWindows, testing::ValuesIn(kEndings),
                         testing::PrintToStringParamName());

}  // namespace
