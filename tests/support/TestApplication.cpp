// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The main program of the tests that need widgets: real Qt widgets, drawn
// offscreen on Linux and on Windows' own platform on Windows (which Wine
// shows on its X11 display), with the error box and the process exit replaced
// so that tests can read what a handler reported and observe a halt.

#include "tests/support/TestApplication.h"

#include "platform/Announcements.h"

#include "platform/Application.h"
#include "platform/RunTime.h"
#include "scores/ScoreClaim.h"
#include "scores/anmeld.h"
#include "shell/StartUp.h"
#include "tests/support/WindowSet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QStringList& ReportedErrors()
{
    static QStringList errors;
    return errors;
}

int& LastHaltExitCode()
{
    static int exitCode = -1;
    return exitCode;
}

void ResetTestApplication()
{
    Application->DestroyForms();
    // What the end of the process would drop; a test's halt does not end it.
    ScoreFileClaim = {};
    ReportedErrors().clear();
    LastHaltExitCode() = -1;
    SetClock({});
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Wine passes no QT_ variable on, so the platform is the build's choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR);
    // The claims on surnames go to a folder of the tests' own, never into the
    // home of whoever runs them (a build daemon's user has none).
    QTemporaryDir claims;
    ScoreClaim::SetUserPlaces({QFile::encodeName(claims.path())});
    // The tests run under the program's names and settings: a save's hidden
    // names, for one, begin with the program's name.
    NameTheProgram();
    MakeApplicationSettings();
    // A screen reader's time to present a window, and an announcement's time
    // among the window's nodes, pass without a test waiting them out.
    AnnouncementTiming() = {std::chrono::milliseconds(40), std::chrono::milliseconds(400)};
    // The tests read the texts as written, in German, whatever language the
    // machine they run on speaks; the language tests choose their own.
    Application->Language = QLocale(QLocale::German);
    Application->Initialize(argc, argv);
    Application->Title = "Ternio";
    Application->ErrorReporter = [](const QString& caption, const QString& text) {
        ReportedErrors().append(caption + QStringLiteral(": ") + text);
    };
    Application->ProcessExit = [](int exitCode) {
        LastHaltExitCode() = exitCode;
        throw HaltSignal();
    };
    // Measured once, before any test watches the windows come and go.
    ShrunkSize();
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    return result;
}
