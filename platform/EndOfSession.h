// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>

class QObject;

// The ways the system asks the program to end other than through its windows,
// each of which halts the program: on Linux the signals of the desktop
// session's end (SIGTERM), a closing terminal (SIGHUP) and Ctrl+C (SIGINT)
// (EndOfSession_unix.cpp); on Windows the console's Ctrl+C, Ctrl+Break and
// close, and a close request sent to a window from outside, as taskkill and
// the task manager send it (EndOfSession_win.cpp). The end of the desktop
// session itself comes through Qt's session manager on both. The halt runs on
// the user-interface thread; until the message loop runs, the application
// halts before it shows anything.
//
// Nothing the program waits for may keep it from ending once it is on its way
// out, whether the system asked or a halt began; a display that no longer
// answers, for one, can hold the user-interface thread for good, before the
// halt or in it. So every ending is bounded:
// - A halt has the halt time limit, counted from its start; a request of the
//   system's has a grace of its own to reach its halt, and then the halt time
//   limit. Past the limit the process ends at once, with the halt's exit code,
//   0 where no halt began.
// - Once an ending has waited past its grace (a halt a moment, a request two
//   seconds), a further request ends the process at once. The requests within
//   the grace belong to the one that began the ending: a flood of signals, the
//   pair of signals a session's end sends, a second Ctrl+C typed at once.

// Listens for the system's requests from here on, also one that was pending
// or held back by whoever started the program. Call it first of all, before
// anything that takes time: until then such a request ends the program the
// system's default way, and no ending is bounded.
void CatchEndOfSession();

// Whether the system has asked the program to end since then.
bool EndOfSessionRequested();

// Once Qt is up: calls `halt` on the user-interface thread when the system asks
// the program to end, for as long as `context` lives.
void WatchEndOfSession(QObject* context, std::function<void()> halt);

// How long a halt may take, counted from its start (2 s unless set).
std::chrono::milliseconds HaltTimeLimit();
void SetHaltTimeLimit(std::chrono::milliseconds limit);

// A halt begins, and will end the process with this exit code: from now on it
// is bounded.
void BeginEnding(int exitCode);

// For a halt that returns instead of ending the process (a test's): its bound
// no longer applies, and the signals end the program as before it began.
void CancelEnding();
