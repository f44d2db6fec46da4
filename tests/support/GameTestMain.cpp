// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The main program of the game's widget tests: the layer's test main with
// what the program settles before its windows, its title, and claims on
// surnames kept out of the home of whoever runs the tests.

#include "platform/Application.h"
#include "scores/Score.h"
#include "scores/ScoreClaim.h"
#include "scores/anmeld.h"
#include "shell/StartUp.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowSet.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

int main(int argc, char* argv[])
{
    // The claims on surnames go to a folder of the tests' own, never into the
    // home of whoever runs them (a build daemon's user has none).
    QTemporaryDir claims;
    TestProgram program;
    program.beforeInitialize = [&claims] {
        ScoreClaim::SetUserPlaces({QFile::encodeName(claims.path())});
        // The tests run under the program's names and settings: a save's
        // hidden names, for one, begin with the program's name.
        NameTheProgram();
        MakeApplicationSettings();
    };
    program.afterInitialize = [] {
        Application->Title = "Ternio";
        // Measured once, before any test watches the windows come and go.
        ShrunkSize();
    };
    // What the end of the process would drop, and a test's halt does not end
    // it: the claim on the surname signed in with, and the score.
    program.reset = [] {
        ScoreFileClaim = {};
        RunningScore = {};
    };
    return RunWidgetTests(argc, argv, std::move(program));
}
