// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The program started as a user starts it on Linux: asked to end by the
// signals of the session, from a shell with or without a display, with Qt's
// own options.

#include "shell/CommandLine.h"
#include "tests/support/NamedCase.h"
#include "tests/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <csignal>

namespace {

// Whether the process has loaded the library: a platform plugin, once Qt has
// taken the user's choice of window system.
bool Loaded(qint64 pid, const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Catches a program that ignores the desktop asking it to end, or ends with another code.
TEST(ProgramTest, TheProgramEndsThroughHaltOnTerminationSignals)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        QTemporaryDir workingDirectory;
        QProcess program;
        program.setWorkingDirectory(workingDirectory.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TERNIO_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Loaded(program.processId(), "libqoffscreen.so"); }, 60000));
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.exitCode(), 0) << signal;
        EXPECT_TRUE(QDir(workingDirectory.path()).isEmpty());
    }
}

// Catches a program that leaves the signals of the session's end to their
// default action while it starts up, or keeps them held back by a mask it
// inherited: one that comes at the first moment (here pending from before the
// program ran) must end it through a halt with 0, and nothing written.
TEST(ProgramTest, ASignalAtTheFirstMomentEndsTheProgramWithZero)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir workingDirectory;
        QProcess program;
        program.setWorkingDirectory(workingDirectory.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setChildProcessModifier([signal] {
            sigset_t held;
            sigemptyset(&held);
            sigaddset(&held, signal);
            ::sigprocmask(SIG_BLOCK, &held, nullptr);
            ::raise(signal);
        });
        program.start(QStringLiteral(TERNIO_PROGRAM), {});
        const bool ended = program.waitForFinished(30000);
        if (!ended)
            program.kill();
        ASSERT_TRUE(ended) << "still running with signal " << signal << " pending";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.exitCode(), 0) << signal;
        EXPECT_TRUE(QDir(workingDirectory.path()).isEmpty());
    }
}

// The environment of a run of the program from a shell: no window system of the
// test's, unless a case names one, and a machine that names no language, so
// that the program speaks German whatever language the test's machine speaks.
QProcessEnvironment ShellEnvironment(const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

// Starts the program as from a shell, in a working directory of its own.
void StartFromAShell(QProcess& program, const QTemporaryDir& workingDirectory, const QStringList& arguments,
                     const QStringList& environment)
{
    program.setWorkingDirectory(workingDirectory.path());
    program.setProcessEnvironment(ShellEnvironment(environment));
    program.start(QStringLiteral(TERNIO_PROGRAM), arguments);
}

// A run of the program from a shell that ends by itself: how, with what it
// printed, and whether it left anything in its working directory.
struct ShellRun {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString output;
    QString error;
    bool leftFiles = true;
};

ShellRun RunFromAShell(const QStringList& arguments, const QStringList& environment)
{
    QTemporaryDir workingDirectory;
    QProcess program;
    StartFromAShell(program, workingDirectory, arguments, environment);
    ShellRun run;
    if (!program.waitForFinished(30000)) {
        ADD_FAILURE() << "the program did not end by itself";
        return run;
    }
    run.exitStatus = program.exitStatus();
    run.exitCode = program.exitCode();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.error = QString::fromUtf8(program.readAllStandardError());
    run.leftFiles = !QDir(workingDirectory.path()).isEmpty();
    return run;
}

struct CommandCase : NamedCase {
    QStringList arguments;
    QStringList environment;
    int exitCode;
    QString output;  // the start of stdout
    QString error;   // all of stderr
};


class RunningFromAShell : public testing::TestWithParam<CommandCase> {};

// Catches help or version that needs a display or ends with a failure code, a
// mistyped option that starts the game or is refused without being named, and
// a missing display that ends in Qt's abort and core dump, or in more than the
// one line that says what is missing.
TEST_P(RunningFromAShell, EndsWithItsTextAndExitCode)
{
    const CommandCase& c = GetParam();
    const ShellRun run = RunFromAShell(c.arguments, c.environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.error.toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.error.toStdString();
    EXPECT_EQ(run.output.left(c.output.size()), c.output);
    EXPECT_EQ(run.error, c.error);
    EXPECT_FALSE(run.leftFiles);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTest, RunningFromAShell,
    testing::Values(CommandCase{"HelpWithoutADisplay", {"--help"}, {}, 0, "Aufruf: ternio [OPTION]...\n", ""},
                    CommandCase{"VersionWithoutADisplay", {"--version"}, {}, 0, "Ternio " TERNIO_VERSION "\n", ""},
                    CommandCase{"AnUnknownOption", {"--bogus"}, {}, 2, "",
                                "ternio: unbekannte Option »--bogus«\n»ternio --help« zeigt die Optionen.\n"},
                    CommandCase{"NoDisplayAtAll", {}, {}, 1, "", NoDisplayText()},
                    CommandCase{"AnXServerThatIsNotThere", {}, {"DISPLAY=:64999"}, 1, "", NoDisplayText()},
                    // What the command line says follows the player's languages
                    // too, though it is said before Qt starts.
                    CommandCase{"HelpInGerman", {"--help"}, {"LANG=de_DE.UTF-8"}, 0, "Aufruf: ternio [OPTION]...\n", ""},
                    CommandCase{"HelpInEnglish", {"--help"}, {"LANGUAGE=en", "LANG=en_US.UTF-8"}, 0,
                                "Usage: ternio [OPTION]...\n", ""},
                    CommandCase{"HelpUnderCWithALanguageList", {"--help"}, {"LANGUAGE=en", "LC_ALL=C"}, 0,
                                "Aufruf: ternio [OPTION]...\n", ""},
                    CommandCase{"AnUnknownOptionInEnglish", {"--bogus"}, {"LANG=en_GB.UTF-8"}, 2, "",
                                "ternio: unknown option '--bogus'\nTry 'ternio --help' to see the options.\n"},
                    CommandCase{"NoDisplayInEnglish", {}, {"LC_ALL=en_US.UTF-8"}, 1, "",
                                "ternio: cannot reach a graphical display; Ternio needs X11 or Wayland "
                                "(DISPLAY or WAYLAND_DISPLAY).\n"}),
    testing::PrintToStringParamName());

// Whether Qt has the platform plugin of that name.
bool HasPlatformPlugin(const QString& name)
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libq" + name + ".so");
}

struct FailedStartCase : NamedCase {
    QStringList arguments;
    QStringList environment;
    QStringList said;  // what stderr holds, each
};


class FailingToStart : public testing::TestWithParam<FailedStartCase> {};

// Catches a start that fails for another reason than a missing display and
// says there is no display, so that the cause Qt named (a platform that does
// not exist or cannot start here, a library it lacks) is lost to the user and
// to a bug report; or one that ends in Qt's abort and core dump.
TEST_P(FailingToStart, ShowsQtsReasonAndEndsWithOne)
{
    const FailedStartCase& c = GetParam();
    const ShellRun run = RunFromAShell(c.arguments, c.environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.error.toStdString();
    EXPECT_EQ(run.exitCode, 1) << run.error.toStdString();
    for (const QString& said : c.said)
        EXPECT_TRUE(run.error.contains(said)) << "missing " << said.toStdString() << " in " << run.error.toStdString();
    EXPECT_FALSE(run.error.contains(NoDisplayText())) << run.error.toStdString();
    EXPECT_FALSE(run.leftFiles);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTest, FailingToStart,
    testing::Values(FailedStartCase{"APlatformThatDoesNotExist", {}, {"QT_QPA_PLATFORM=doesnotexist"},
                                    {"Could not find the Qt platform plugin \"doesnotexist\"",
                                     "Available platform plugins are:"}},
                    FailedStartCase{"APlatformThatCannotStartHere", {"-platform", "minimalegl"}, {},
                                    {"EGL"}}),
    testing::PrintToStringParamName());

// Catches a Wayland session without a compositor taken for any other failure,
// and Wayland's plugin, where Qt lacks it, said to be a missing display.
TEST(ProgramTest, AWaylandThatIsNotThereSaysWhatIsMissing)
{
    const ShellRun run = RunFromAShell({}, {"WAYLAND_DISPLAY=nowhere-0"});
    EXPECT_EQ(run.exitCode, 1) << run.error.toStdString();
    // Qt 6.11 calls the plugin "wayland", older ones "wayland-generic".
    if (HasPlatformPlugin(QStringLiteral("wayland")) || HasPlatformPlugin(QStringLiteral("wayland-generic")))
        EXPECT_EQ(run.error, NoDisplayText());
    else
        EXPECT_TRUE(run.error.contains(u"Could not find the Qt platform plugin \"wayland\"")) << run.error.toStdString();
}

struct QtOptionCase : NamedCase {
    QStringList arguments;
    QStringList environment;
};


class QtsOwnOptions : public testing::TestWithParam<QtOptionCase> {};

// Catches Qt's own options refused as unknown, and the user's choice of window
// system overruled by the program's own (here the X server it would choose is
// not there, so only the user's choice starts the game).
TEST_P(QtsOwnOptions, StartTheGame)
{
    const QtOptionCase& c = GetParam();
    QTemporaryDir workingDirectory;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartFromAShell(program, workingDirectory, c.arguments, c.environment);
    ASSERT_TRUE(program.waitForStarted());
    // Once Qt has loaded the platform the user chose, the options have passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Loaded(program.processId(), "libqoffscreen.so"); }, 60000))
        << "ended with " << program.exitCode();
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTest, QtsOwnOptions,
    testing::Values(QtOptionCase{"PlatformAndStyle", {"-platform", "offscreen", "-style", "fusion"}, {"DISPLAY=:64999"}},
                    QtOptionCase{"PlatformFromTheEnvironment", {"-style=windows"},
                                 {"DISPLAY=:64999", "QT_QPA_PLATFORM=offscreen"}}),
    testing::PrintToStringParamName());

}  // namespace
