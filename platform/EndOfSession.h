// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// The signals by which the desktop session's end (SIGTERM), a closing terminal
// (SIGHUP) and Ctrl+C (SIGINT) ask the program to end: on the program's own
// platform these come as the window system's end of the session, which halts
// the program. A signal handler may do next to nothing, so the halt itself
// runs on the user-interface thread; until the message loop runs, the
// application halts before it shows anything.
//
// Nothing the program waits for may keep it from ending once it is on its way
// out, whether a signal asked or a halt began; a display that no longer
// answers, for one, can hold the user-interface thread for good, before the
// halt or in it. So every ending is bounded:
// - A halt has the halt time limit, counted from its start; a signal's request
//   has a grace of its own to reach its halt, and then the halt time limit.
//   Past the limit the process ends at once (_exit), with the halt's exit code,
//   0 where no halt began.
// - Once an ending has waited past its grace (a halt a moment, a signal two
//   seconds), a further signal ends the process at once. The signals within the
//   grace belong to the request that began the ending: a flood, the pair of
//   signals a session's end sends, a second Ctrl+C typed at once.

// Catches the three signals from here on, also one that was pending or held
// back by a mask inherited from whoever started the program. Call it first of
// all, before anything that takes time: until then such a signal ends the
// program the default way, by the signal, and no ending is bounded.
void CatchEndOfSessionSignals();

// Whether one of the signals has come since they were caught.
bool EndOfSessionSignalled();

// A descriptor that becomes readable once one of the signals has come; -1 where
// the signals could not be caught.
int EndOfSessionDescriptor();

// How long a halt may take, counted from its start (2 s unless set).
std::chrono::milliseconds HaltTimeLimit();
void SetHaltTimeLimit(std::chrono::milliseconds limit);

// A halt begins, and will end the process with this exit code: from now on it
// is bounded.
void BeginEnding(int exitCode);

// For a halt that returns instead of ending the process (a test's): its bound
// no longer applies, and the signals end the program as before it began.
void CancelEnding();
