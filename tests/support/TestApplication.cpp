// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "tests/support/TestApplication.h"

#include "platform/Announcements.h"
#include "platform/Application.h"
#include "platform/RunTime.h"
#include "tests/support/ProgramName.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <utility>

namespace {

TestProgram& Program()
{
    static TestProgram program;
    return program;
}

}  // namespace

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
    if (Program().reset)
        Program().reset();
    ReportedErrors().clear();
    LastHaltExitCode() = -1;
    SetClock({});
}

int RunWidgetTests(int& argc, char** argv, TestProgram program)
{
    Program() = std::move(program);
    testing::InitGoogleTest(&argc, argv);
    // Wine passes no QT_ variable on, so the platform is the build's choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TEST_PLATFORM);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR);
    // A test program of the game names itself as the game does, just below.
    QCoreApplication::setApplicationName(QString::fromLatin1(kTestProgramName));
    if (Program().beforeInitialize)
        Program().beforeInitialize();
    // A screen reader's time to present a window, and an announcement's time
    // among the window's nodes, pass without a test waiting them out.
    AnnouncementTiming() = {std::chrono::milliseconds(40), std::chrono::milliseconds(400)};
    // The tests read the texts as written, in German, whatever language the
    // machine they run on speaks; the language tests choose their own.
    Application->Language = QLocale(QLocale::German);
    Application->Initialize(argc, argv);
    Application->Title = QString::fromLatin1(kTestProgramName);
    Application->ErrorReporter = [](const QString& caption, const QString& text) {
        ReportedErrors().append(caption + QStringLiteral(": ") + text);
    };
    Application->ProcessExit = [](int exitCode) {
        LastHaltExitCode() = exitCode;
        throw HaltSignal();
    };
    if (Program().afterInitialize)
        Program().afterInitialize();
    const int result = RUN_ALL_TESTS();
    Application->DestroyForms();
    return result;
}
