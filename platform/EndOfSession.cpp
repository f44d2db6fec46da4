// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/EndOfSession.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <iterator>
#include <mutex>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile sig_atomic_t signalled = 0;
int pipeEnds[2] = {-1, -1};

// Once told, the program is on its way out, and the signals that follow are
// ignored: in a flood, each return from the handler would meet the next
// signal, and the program would never get back to its halt. Nor may the
// handler wait: a flood fills any pipe before the halt ends the process, and
// a full pipe holds the news already, so a write that does not fit is no loss.
extern "C" void OnEndOfSessionSignal(int)
{
    const int savedErrno = errno;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    for (const int signal : kSignals)
        ::sigaction(signal, &ignore, nullptr);
    signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

// A halt under way: its exit code, for the ends that cut it short, and whether
// it is over. One halt at a time: a halt never returns to the loop.
volatile sig_atomic_t haltExitCode = 0;
std::mutex haltMutex;
std::condition_variable haltOver;
bool halted = false;

// Longer than destroying the forms takes unless the window system hangs.
constexpr auto kHaltGrace = std::chrono::milliseconds(250);

extern "C" void EndHaltAtOnce(int)
{
    ::_exit(haltExitCode);
}

// Until the halt is over, a further signal ends the process; what the
// signals did before comes back afterwards.
class SignalsEndTheHalt {
public:
    SignalsEndTheHalt()
    {
        struct sigaction action = {};
        action.sa_handler = EndHaltAtOnce;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < kSignalCount; ++i)
            ::sigaction(kSignals[i], &action, &before_[i]);
    }
    ~SignalsEndTheHalt()
    {
        for (int i = 0; i < kSignalCount; ++i)
            ::sigaction(kSignals[i], &before_[i], nullptr);
    }
    SignalsEndTheHalt(const SignalsEndTheHalt&) = delete;
    SignalsEndTheHalt& operator=(const SignalsEndTheHalt&) = delete;

private:
    static constexpr int kSignalCount = int(std::size(kSignals));
    struct sigaction before_[kSignalCount] = {};
};

}  // namespace

BoundedHalt::BoundedHalt(int exitCode, std::chrono::milliseconds limit)
{
    haltExitCode = exitCode;
    halted = false;
    // A thread of its own, since the halt's own thread is the one that hangs.
    // Where none can be had, the halt goes on unbounded, as it did before.
    try {
        watch_ = std::thread([limit] {
            std::unique_lock lock(haltMutex);
            if (haltOver.wait_for(lock, std::min(kHaltGrace, limit), [] { return halted; }))
                return;
            // Only where the signals were caught: elsewhere they end the process anyway.
            std::optional<SignalsEndTheHalt> signalsEnd;
            if (pipeEnds[0] >= 0)
                signalsEnd.emplace();
            if (haltOver.wait_for(lock, limit - std::min(kHaltGrace, limit), [] { return halted; }))
                return;
            ::_exit(haltExitCode);
        });
    } catch (const std::system_error&) {
    }
}

BoundedHalt::~BoundedHalt()
{
    {
        const std::lock_guard lock(haltMutex);
        halted = true;
    }
    haltOver.notify_all();
    if (watch_.joinable())
        watch_.join();
}

void CatchEndOfSessionSignals()
{
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnEndOfSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
        sigaddset(&caught, signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

bool EndOfSessionSignalled()
{
    return signalled != 0;
}

int EndOfSessionDescriptor()
{
    return pipeEnds[0];
}
