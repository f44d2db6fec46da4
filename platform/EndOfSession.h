// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <thread>

// The signals by which the desktop session's end (SIGTERM), a closing terminal
// (SIGHUP) and Ctrl+C (SIGINT) ask the program to end: on the program's own
// platform these come as the window system's end of the session, which halts
// the program. A signal handler may do next to nothing, so the halt itself
// runs on the user-interface thread; until the message loop runs, the
// application halts before it shows anything.

// Catches the three signals from here on, also one that was pending or held
// back by a mask inherited from whoever started the program. Call it first of
// all, before anything that takes time: until then such a signal ends the
// program the default way, by the signal.
void CatchEndOfSessionSignals();

// Whether one of the signals has come since they were caught.
bool EndOfSessionSignalled();

// A descriptor that becomes readable once one of the signals has come; -1 where
// the signals could not be caught.
int EndOfSessionDescriptor();

// Holds a halt to a time limit while it lasts: past the limit the process ends
// at once (_exit) with the halt's exit code. A halt that has hung for a moment
// is also ended at once by a further one of the signals; the signals that come
// in the first moment, a flood or the pair of signals a session's end sends,
// belong to the request that started the halt.
class BoundedHalt {
public:
    BoundedHalt(int exitCode, std::chrono::milliseconds limit);
    ~BoundedHalt();
    BoundedHalt(const BoundedHalt&) = delete;
    BoundedHalt& operator=(const BoundedHalt&) = delete;

private:
    std::thread watch_;
};
