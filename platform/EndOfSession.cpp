// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "platform/EndOfSession.h"

#include <cerrno>
#include <csignal>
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

}  // namespace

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
