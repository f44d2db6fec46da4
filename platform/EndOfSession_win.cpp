// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Windows asks a program to end, beside the end of the session (which Qt's
// session manager brings): through the console it was started from (Ctrl+C,
// Ctrl+Break, closing the console), whose handler runs on a thread of the
// system's; and with a close request sent to one of its windows from outside
// (WM_CLOSE, as taskkill and the task manager send it). The player's own
// close (the close box, Alt+F4, the system menu) comes as WM_SYSCOMMAND
// SC_CLOSE first, and stays the window's close. The bound on an ending is a
// thread of its own, which ends the process (TerminateProcess, as _exit does
// on Linux) once the time is up.

#include "platform/EndOfSession.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <windows.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Longer than destroying the forms takes unless the window system hangs.
constexpr auto kHaltGrace = 250ms;
// Longer than a handler that is merely slow keeps the message loop from the
// halt a request asks for.
constexpr auto kRequestGrace = 2s;

std::atomic<bool> requested{false};
std::atomic<Clock::rep> haltTimeLimit{std::chrono::duration_cast<Clock::duration>(2s).count()};

Clock::duration HaltLimit()
{
    return Clock::duration(haltTimeLimit.load());
}

// The ending under way, and the thread that bounds it. It lives until the
// process ends, which the ending itself may bring about on any thread: none
// of it is destroyed on the way out.
struct Ending {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Clock::time_point> graceEnds;
    std::optional<Clock::time_point> timeEnds;
    int exitCode = 0;
    bool cancelled = false;
    std::thread* watch = nullptr;
    // Who halts the program on a request, once the message loop can.
    QPointer<QObject> watcher;
    std::function<void()> halt;
};

Ending& TheEnding()
{
    static Ending* const ending = new Ending;
    return *ending;
}

[[noreturn]] void EndAtOnce(int exitCode)
{
    ::TerminateProcess(::GetCurrentProcess(), UINT(exitCode));
    std::abort();  // not reached: the process is gone
}

void Watch()
{
    Ending& ending = TheEnding();
    std::unique_lock lock(ending.mutex);
    while (!ending.cancelled) {
        if (ending.timeEnds && Clock::now() >= *ending.timeEnds)
            EndAtOnce(ending.exitCode);
        if (ending.timeEnds)
            ending.changed.wait_until(lock, *ending.timeEnds);
        else
            ending.changed.wait(lock);
    }
}

// Keeps the sooner of each deadline; the caller holds the lock.
void Bound(Ending& ending, Clock::duration grace, Clock::duration limit)
{
    const Clock::time_point now = Clock::now();
    ending.graceEnds = std::min(ending.graceEnds.value_or(Clock::time_point::max()), now + grace);
    ending.timeEnds = std::min(ending.timeEnds.value_or(Clock::time_point::max()), now + limit);
    if (!ending.watch)
        ending.watch = new std::thread(Watch);
    ending.changed.notify_all();
}

// A request of the system's to end, from whichever thread heard it: the first
// asks the user-interface thread to halt, and any once an ending has waited
// past its grace ends the process at once.
void Request()
{
    Ending& ending = TheEnding();
    const std::lock_guard lock(ending.mutex);
    if (ending.graceEnds && Clock::now() >= *ending.graceEnds)
        EndAtOnce(ending.exitCode);
    if (requested.exchange(true))
        return;
    Bound(ending, kRequestGrace, kRequestGrace + HaltLimit());
    if (ending.watcher)
        QMetaObject::invokeMethod(ending.watcher, ending.halt, Qt::QueuedConnection);
}

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        Request();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // The process ends as soon as the handler returns: it waits for the
        // halt, which the bound keeps within the few seconds Windows allows.
        Request();
        ::Sleep(INFINITE);
        return TRUE;
    default:
        return FALSE;
    }
}

class CloseFromOutside : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE) {
            playersClose_ = msg->hwnd;
            return false;
        }
        if (msg->message != WM_CLOSE || std::exchange(playersClose_, nullptr) == msg->hwnd)
            return false;
        Request();
        return true;
    }

private:
    HWND playersClose_ = nullptr;
};

}  // namespace

void CatchEndOfSession()
{
    if (::AttachConsole(ATTACH_PARENT_PROCESS))
        ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool EndOfSessionRequested()
{
    return requested;
}

void WatchEndOfSession(QObject* context, std::function<void()> halt)
{
    {
        Ending& ending = TheEnding();
        const std::lock_guard lock(ending.mutex);
        ending.watcher = context;
        ending.halt = std::move(halt);
    }
    static CloseFromOutside filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

std::chrono::milliseconds HaltTimeLimit()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(HaltLimit());
}

void SetHaltTimeLimit(std::chrono::milliseconds limit)
{
    haltTimeLimit = std::chrono::duration_cast<Clock::duration>(limit).count();
}

void BeginEnding(int exitCode)
{
    Ending& ending = TheEnding();
    const std::lock_guard lock(ending.mutex);
    ending.exitCode = exitCode;
    Bound(ending, kHaltGrace, HaltLimit());
}

void CancelEnding()
{
    Ending& ending = TheEnding();
    std::unique_lock lock(ending.mutex);
    if (ending.watch) {
        ending.cancelled = true;
        ending.changed.notify_all();
        lock.unlock();
        ending.watch->join();
        lock.lock();
        delete std::exchange(ending.watch, nullptr);
        ending.cancelled = false;
    }
    ending.graceEnds.reset();
    ending.timeEnds.reset();
    ending.exitCode = 0;
}
