// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QStringList>

// What the program settles before the application object sets up Qt: the
// system's requests to end are heard first of all; help, the version and
// a mistyped option end the program here, with no display needed; the window
// system is chosen; the program's names and the settings that spare it
// wake-ups are made; and the application object gets the line that a start
// without a display prints.
void StartUp(int argc, char** argv);

// The settings the program gives the application object before Initialize:
// the language of its texts and Qt's, the line a start without a display
// prints, and the light palette the windows' fixed colours need. The tests
// make them too.
void MakeApplicationSettings();

// The languages the program has a translation for, as their codes ("en"):
// German, the language it is written in, needs none.
QStringList TranslatedLanguages();

// The language to speak to a player whose languages, the most wanted first,
// are these (as QLocale::uiLanguages() names them): the first the program
// speaks, German or translated; German where they name no language (C, POSIX,
// none); English where the program speaks none of them.
QLocale ChooseLanguage(const QStringList& playersLanguages, const QStringList& translated);

// ChooseLanguage for the player's languages as the system names them, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; none where the locale is C or POSIX.
QLocale PlayersLanguage();

// Gives the program the names the desktop knows it by: X11 ties its windows to
// the menu entry by the application's name (the window class), Wayland by the
// entry's file name. The name also begins the hidden names of a save's files.
void NameTheProgram();

// The program up to its message loop: StartUp, the application object, and the
// window set as the program starts with it. The game and its benchmark both
// start through here, so that what is measured is what players run.
void StartTheGame(int& argc, char** argv);
