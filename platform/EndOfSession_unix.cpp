// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The system's requests to end are the three signals, caught by a handler
// that writes to a pipe, which the message loop watches. The bound on ending
// is kept by the kernel, not by a thread of the program's:
// a timer that, once an ending has begun, ticks a signal into the process
// whatever its threads are blocked on, and whose handler ends the process when
// a deadline has passed. A signal handler may do next to nothing, and what it
// does here is async-signal-safe: clock_gettime, timer_settime, sigaction,
// write, _exit, and lock-free atomics.

#include "platform/EndOfSession.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Nanoseconds = std::int64_t;
using std::chrono::nanoseconds;
using namespace std::chrono_literals;

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Longer than destroying the forms takes unless the window system hangs.
constexpr Nanoseconds kHaltGrace = nanoseconds(250ms).count();
// Longer than a handler that is merely slow keeps the message loop from the
// halt a signal asks for.
constexpr Nanoseconds kSignalGrace = nanoseconds(2s).count();
// How often the bound looks at the time while an ending is under way.
constexpr long kTick = nanoseconds(100ms).count();
constexpr Nanoseconds kNever = INT64_MAX;

static_assert(std::atomic<Nanoseconds>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "signal handlers may use lock-free atomics only");

std::atomic<bool> signalled{false};
int pipeEnds[2] = {-1, -1};

std::atomic<Nanoseconds> haltTimeLimit{nanoseconds(2s).count()};
// The ending under way: when its grace and its time are up, and the exit code
// it ends with.
std::atomic<Nanoseconds> graceEnds{kNever};
std::atomic<Nanoseconds> timeEnds{kNever};
volatile sig_atomic_t endingExitCode = 0;
std::atomic<bool> signalsEndAtOnce{false};

timer_t ticker;
bool haveTicker = false;
std::atomic<bool> ticking{false};

Nanoseconds Now()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return Nanoseconds(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void LowerTo(std::atomic<Nanoseconds>& deadline, Nanoseconds value)
{
    Nanoseconds current = deadline.load();
    while (value < current && !deadline.compare_exchange_weak(current, value)) {
    }
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

void HandleEndOfSessionSignals(void (*handler)(int))
{
    for (const int signal : kSignals)
        Handle(signal, handler);
}

extern "C" void EndAtOnce(int)
{
    ::_exit(endingExitCode);
}

extern "C" void OnTick(int)
{
    const int savedErrno = errno;
    const Nanoseconds now = Now();
    if (now >= timeEnds)
        ::_exit(endingExitCode);
    if (now >= graceEnds && !signalsEndAtOnce.exchange(true))
        HandleEndOfSessionSignals(EndAtOnce);
    errno = savedErrno;
}

void MakeTicker()
{
    if (haveTicker)
        return;
    sigevent event = {};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    haveTicker = ::timer_create(CLOCK_MONOTONIC, &event, &ticker) == 0;
    if (!haveTicker)
        return;
    Handle(SIGALRM, OnTick);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
}

// Async-signal-safe: an ending that is already under way keeps the sooner of
// each deadline. Where no timer could be had, the ending goes on unbounded.
void Bound(Nanoseconds grace, Nanoseconds limit)
{
    const Nanoseconds now = Now();
    LowerTo(graceEnds, now + grace);
    LowerTo(timeEnds, now + limit);
    if (haveTicker && !ticking.exchange(true)) {
        const itimerspec everyTick = {{0, kTick}, {0, kTick}};
        ::timer_settime(ticker, 0, &everyTick, nullptr);
    }
}

// Once told, the program is on its way out, and the signals that follow are
// ignored until the grace is over: in a flood, each return from the handler
// would meet the next signal, and the program would never get back to its
// halt. Nor may the handler wait: a flood fills any pipe before the halt ends
// the process, and a full pipe holds the news already, so a write that does
// not fit is no loss.
extern "C" void OnEndOfSessionSignal(int)
{
    const int savedErrno = errno;
    if (!signalled.exchange(true)) {
        HandleEndOfSessionSignals(SIG_IGN);
        Bound(kSignalGrace, kSignalGrace + haltTimeLimit);
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void CatchEndOfSession()
{
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    MakeTicker();
    HandleEndOfSessionSignals(OnEndOfSessionSignal);
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : kSignals)
        sigaddset(&caught, signal);
    ::sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

bool EndOfSessionRequested()
{
    return signalled;
}

void WatchEndOfSession(QObject* context, std::function<void()> halt)
{
    // Where the signals could not be caught, they end the program anyway.
    if (pipeEnds[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, std::move(halt));
}

std::chrono::milliseconds HaltTimeLimit()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(nanoseconds(haltTimeLimit));
}

void SetHaltTimeLimit(std::chrono::milliseconds limit)
{
    haltTimeLimit = nanoseconds(limit).count();
}

void BeginEnding(int exitCode)
{
    endingExitCode = exitCode;
    MakeTicker();
    Bound(kHaltGrace, haltTimeLimit);
}

void CancelEnding()
{
    if (haveTicker) {
        const itimerspec stopped = {};
        ::timer_settime(ticker, 0, &stopped, nullptr);
    }
    ticking = false;
    graceEnds = kNever;
    timeEnds = kNever;
    endingExitCode = 0;
    if (signalsEndAtOnce.exchange(false) && pipeEnds[0] >= 0)
        HandleEndOfSessionSignals(signalled ? SIG_IGN : OnEndOfSessionSignal);
}
