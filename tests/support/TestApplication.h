// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// What the tests that need widgets share, the layer's and the game's alike:
// the main program's set-up, what it reads of the handlers, and the fresh
// state of each case. It knows nothing of the game; a test program of the
// game adds what it needs through TestProgram (GameTestMain.cpp).

#include "platform/Errors.h"
#include "tests/support/QtPrinters.h"

#include <QString>
#include <QStringList>
#include <functional>

// What the test program's handlers reported instead of showing an error box:
// each entry is the box's text, caption first ("Probe: message." in the
// layer's tests).
QStringList& ReportedErrors();

// The exit code of the last halt, or -1 when none happened since the last reset.
int& LastHaltExitCode();

// What a halt throws where it would end the process: the halt unwinds to the
// boundary, which ends the handler silently, as it does every EAbort, and the
// test goes on.
class HaltSignal : public EAbort {
public:
    HaltSignal() : EAbort(QStringLiteral("Halt")) {}
};

// A fresh state for each case: no reported errors, no halt, no forms, the
// real clock, and whatever else the test program resets.
void ResetTestApplication();

// What a test program adds to the main program below, each step optional.
struct TestProgram {
    // The settings it makes before the application object sets up Qt.
    std::function<void()> beforeInitialize;
    // What it does once Qt is up, before the first case.
    std::function<void()> afterInitialize;
    // What ResetTestApplication also resets.
    std::function<void()> reset;
};

// The main program of the tests that need widgets: real Qt widgets, drawn
// offscreen on Linux and on Windows' own platform on Windows (which Wine
// shows on its X11 display), with the error box and the process exit replaced
// so that tests can read what a handler reported and observe a halt. Runs
// every case and returns what GoogleTest returns.
int RunWidgetTests(int& argc, char** argv, TestProgram program);
