// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#include "shell/StartUp.h"

#include "game/ternio.h"
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/EndOfSession.h"
#include "platform/WindowSystem.h"
#include "shell/CommandLine.h"
#include "shell/WindowFlow.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

// The program's translations are built into it, one file a language.
const QString kTranslationsFolder = QStringLiteral(":/i18n");
const QString kTranslationsName = QStringLiteral("ternio");

// What the command line says is said before Qt starts, when Qt has no
// translators installed yet; it reads the same file the windows will.
const QTranslator* CommandLineTexts()
{
    static QTranslator* const texts = [] {
        auto* translator = new QTranslator;
        if (!translator->load(PlayersLanguage(), kTranslationsName, QStringLiteral("_"), kTranslationsFolder)) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    return texts;
}

void FollowCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = ReadCommandLine(arguments, CommandLineTexts());
    if (commandLine.exitCode) {
        Print(commandLine.output, stdout);
        Print(commandLine.error, stderr);
        std::exit(*commandLine.exitCode);
    }
    BoardKeysAsked = commandLine.boardOnKeys || qEnvironmentVariable("TERNIO_KEYBOARD") == u"1";
    const bool userChose = commandLine.platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (const auto platform = PlatformToChoose(userChose))
        qputenv("QT_QPA_PLATFORM", *platform);
}

// Settings that spare the program wake-ups and work while it waits; a user's own
// setting of each wins.
void SpareWakeUps()
{
    // On X11, Qt hands the server shared-memory images and waits for an event
    // saying each was drawn: two more wake-ups for every repaint, which a blinking
    // line repaints twice every 150 ms. The windows are small enough to send
    // their pixels through the connection instead.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Without TZ, the C library looks up /etc/localtime again at every reading
    // of the local time, and the clock reads it every second: a file system
    // lookup that, after a second of sleep, costs more than the rest of the
    // tick. Named, the zone is read once; the program keeps the zone it started
    // in, as GLib's programs keep theirs.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

}  // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    const QString prefix = kTranslationsName + u'_';
    const QStringList files =
        QDir(kTranslationsFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

QLocale ChooseLanguage(const QStringList& playersLanguages, const QStringList& translated)
{
    const QLocale german(QLocale::German);
    for (const QString& name : playersLanguages) {
        const QLocale wanted(name);
        // C and POSIX name no language: the machine was set up for none, and
        // the program speaks as it was written.
        if (wanted.language() == QLocale::German || wanted.language() == QLocale::C)
            return german;
        if (translated.contains(QLocale::languageToCode(wanted.language())))
            return wanted;
    }
    if (playersLanguages.isEmpty())
        return german;
    // A player whose languages the program does not speak reads English
    // sooner than German.
    return translated.contains(u"en") ? QLocale(QLocale::English) : german;
}

QLocale PlayersLanguage()
{
    // Under C or POSIX, LANGUAGE goes unread, as gettext and man leave it: the
    // machine names no language, whatever list a profile exported. Qt's list
    // of the player's languages would still begin with it.
    const QLocale system = QLocale::system();
    const QStringList playersLanguages = system.language() == QLocale::C ? QStringList{} : system.uiLanguages();
    return ChooseLanguage(playersLanguages, TranslatedLanguages());
}

void MakeApplicationSettings()
{
    Application->ProgramTranslationsFolder = kTranslationsFolder;
    Application->ProgramTranslationsName = kTranslationsName;
    // Qt's own texts (the error box's buttons, key names in menus) follow the
    // program's.
    Application->Language = PlayersLanguage();
    Application->NoDisplayMessage = NoDisplayText(CommandLineTexts());
    // The designed colours (white, yellow and green cells, a black heading, a
    // red "Freeware") were chosen against the light window background of their
    // day; on a dark desktop scheme black text would stand on black.
    Application->KeepLightPalette = true;
}

void NameTheProgram()
{
    QApplication::setApplicationName(QStringLiteral("Ternio"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.ternio"));
}

void StartUp(int argc, char** argv)
{
    // Before anything that takes time: until then such a signal would end the
    // program the default way.
    CatchEndOfSession();
    FollowCommandLine(argc, argv);
    NameTheProgram();
    SpareWakeUps();
    MakeApplicationSettings();
}

void StartTheGame(int& argc, char** argv)
{
    StartUp(argc, argv);
    Application->Initialize(argc, argv);
    Application->Title = "Ternio";
    CreateWindowSet();
}
