// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// How the desktop asks a program to end on Linux, the signals, seen from
// outside a real one (halt_probe): a flood of them, and a display that no
// longer answers, before the halt or in it.

#include "tests/support/NamedCase.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

// This version of the C library declares these functions without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

namespace {

// Sends the signal to the process over and over, as fast as it can, until it
// goes; a pidfd never reaches another process that takes the pid later.
class SignalFlood {
public:
    SignalFlood(qint64 pid, int signal) : pidfd_(::pidfd_open(pid_t(pid), 0))
    {
        sender_ = std::thread([this, signal] {
            while (!stop_ && ::pidfd_send_signal(pidfd_, signal, nullptr, 0) == 0)
                ++sent_;
        });
    }
    ~SignalFlood()
    {
        stop_ = true;
        sender_.join();
        ::close(pidfd_);
    }
    SignalFlood(const SignalFlood&) = delete;
    SignalFlood& operator=(const SignalFlood&) = delete;

    bool Started() const { return pidfd_ >= 0; }
    long Sent() const { return sent_; }

private:
    int pidfd_;
    std::atomic<bool> stop_{false};
    std::atomic<long> sent_{0};
    std::thread sender_;
};

// Catches a signal handler that can block: a flood of signals that comes while
// a handler keeps the program from its message loop fills whatever carries the
// news to the loop, and a handler that then waits for room hangs the program
// for good. However many come, the program must end through a halt with 0.
TEST(EndOfSessionTest, AFloodOfSignalsEndsTheProgramThroughAHalt)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(HALT_PROBE), {QStringLiteral("busy")});
        ASSERT_TRUE(probe.waitForReadyRead(30000));
        ASSERT_EQ(probe.readLine(), "busy\n");
        {
            SignalFlood flood(probe.processId(), signal);
            ASSERT_TRUE(flood.Started());
            const bool ended = probe.waitForFinished(30000);
            if (!ended)
                probe.kill();
            ASSERT_TRUE(ended) << "hung after " << flood.Sent() << " signals";
        }
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(probe.exitCode(), 0) << signal;
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                  (QStringList{"destroyed main", "destroyed owned", "finalized"}));
    }
}

// An X server that the test can stop, so that whatever the program asks of
// the window system goes unanswered, as with a hung or lost display.
class SilentDisplay {
public:
    SilentDisplay()
    {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        while (server_.state() != QProcess::NotRunning && !server_.canReadLine() && server_.waitForReadyRead(30000)) {
        }
        if (server_.canReadLine())
            name_ = u':' + QString::fromLatin1(server_.readLine()).trimmed();
    }
    ~SilentDisplay()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(server_.processId()), SIGCONT);
        server_.kill();
        server_.waitForFinished(30000);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    // Empty where no server could be started.
    QString Name() const { return name_; }
    QString Errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }
    void FallSilent() { ::kill(pid_t(server_.processId()), SIGSTOP); }

private:
    QProcess server_;
    QString name_;
};

// Whether the process catches SIGTERM by now: sent sooner, it would end the
// process the default way, before the program could say anything about it.
bool CatchesSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

struct SilentDisplayCase : NamedCase {
    enum When {
        BeforeTheStart,        // the probe cannot even connect, as with a display hung already
        OnceShown,             // the halt that SIGTERM starts waits on the display
        WhileTheLoopWaitsOnIt  // the message loop never gets to the halt
    };
    QStringList arguments;
    When silent;
    bool signalAgain;
};


class HaltOnASilentDisplay : public testing::TestWithParam<SilentDisplayCase> {};

// Catches an ending that waits for a display that no longer answers, with
// every further signal ignored, so that only SIGKILL could end the program:
// hiding the window under the pointer asks the server where the pointer is,
// and so do the probe's own questions, which hold the message loop before
// the halt can even begin; at the start, connecting waits for the server's
// answer. The process must end with the halt's exit code once the time is up,
// or at once when signalled again after a moment (the probe's halt may then
// take a minute, so only that signal can end it in time).
TEST_P(HaltOnASilentDisplay, EndsTheProcessWithTheHaltsExitCode)
{
    const SilentDisplayCase& c = GetParam();
    SilentDisplay display;
    if (display.Name().isEmpty())
        GTEST_SKIP() << "No X server could be started: " << display.Errors().toStdString();
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.Name());
    probe.setProcessEnvironment(environment);
    if (c.silent == SilentDisplayCase::BeforeTheStart)
        display.FallSilent();
    probe.start(QStringLiteral(HALT_PROBE), c.arguments);
    if (c.silent == SilentDisplayCase::BeforeTheStart) {
        ASSERT_TRUE(probe.waitForStarted(30000));
        for (int wait = 0; wait < 3000 && !CatchesSigterm(probe.processId()); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(CatchesSigterm(probe.processId()));
    } else {
        ASSERT_TRUE(probe.waitForReadyRead(30000)) << probe.readAllStandardError().toStdString();
        ASSERT_EQ(probe.readLine(), "shown\n");
        display.FallSilent();
    }
    if (c.silent == SilentDisplayCase::WhileTheLoopWaitsOnIt) {
        // The probe asks every 10 ms; once it has stopped saying so, a
        // question waits for an answer that never comes.
        while (probe.waitForReadyRead(300))
            probe.readAll();
        ASSERT_TRUE(probe.readAll().isEmpty());
    }

    ::kill(pid_t(probe.processId()), SIGTERM);
    bool ended = false;
    for (int wait = 0; wait < 30 && !ended; ++wait) {
        ended = probe.waitForFinished(500);
        if (!ended && c.signalAgain)
            ::kill(pid_t(probe.processId()), SIGTERM);
    }
    if (!ended) {
        probe.kill();
        probe.waitForFinished(30000);
    }
    ASSERT_TRUE(ended) << "still waiting for the display after 15 s";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(EndOfSessionTest, HaltOnASilentDisplay,
                         testing::Values(
                             SilentDisplayCase{"WhenItsTimeIsUp", {"shown"}, SilentDisplayCase::OnceShown, false},
                             SilentDisplayCase{"AtASecondSignal", {"shown", "patient"}, SilentDisplayCase::OnceShown, true},
                             SilentDisplayCase{"BeforeTheHaltWhenItsTimeIsUp", {"stuck"},
                                               SilentDisplayCase::WhileTheLoopWaitsOnIt, false},
                             SilentDisplayCase{"BeforeTheHaltAtASecondSignal", {"stuck", "patient"},
                                               SilentDisplayCase::WhileTheLoopWaitsOnIt, true},
                             SilentDisplayCase{"AtTheStartWhenItsTimeIsUp", {"shown"}, SilentDisplayCase::BeforeTheStart,
                                               false}),
                         testing::PrintToStringParamName());

}  // namespace
