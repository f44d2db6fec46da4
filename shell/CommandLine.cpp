// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Why not QCommandLineParser: the line is read before Qt starts, and every
// option Qt takes for itself (-platform, -display, -style...) has to pass while
// a mistyped one is refused. Qt publishes no list of the options its
// application classes take, and QCommandLineParser refuses whatever is not
// declared to it, so a parser built on it would still carry the copy of Qt's
// list below, and would answer in its own English messages and help layout
// where the program speaks the player's language. What stays hand-made is that
// list and one loop over the arguments. The list is the one Qt documents (qt6options(7));
// it goes the day Qt can be asked for its options.

#include "shell/CommandLine.h"

#include <QTranslator>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options Qt takes from every program's command line (QGuiApplication,
// QApplication and the X11 platform), written with one dash; Qt also takes
// them with two.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-session", "-display", "-geometry",
    "-style", "-stylesheet", "-name", "-title", "-visual"};
constexpr std::array<std::string_view, 7> kQtFlags{
    "-reverse", "-widgetcount", "-sync", "-cmap", "-nograb", "-dograb", "-testability"};
// These take their value after "=".
constexpr std::array<std::string_view, 5> kQtOptionsWithEquals{
    "-style=", "-stylesheet=", "-qmljsdebugger=", "-dialogs=", "-fontengine="};

template <std::size_t N>
bool IsOneOf(const QString& argument, const std::array<std::string_view, N>& options)
{
    return std::any_of(options.begin(), options.end(),
                       [&](std::string_view option) { return argument == QLatin1String(option); });
}

template <std::size_t N>
bool StartsWithOneOf(const QString& argument, const std::array<std::string_view, N>& options)
{
    return std::any_of(options.begin(), options.end(),
                       [&](std::string_view option) { return argument.startsWith(QLatin1String(option)); });
}

// Qt installs translators only once it is up, so these texts are looked up in
// the translation itself.
QString Said(const QTranslator* language, const char* text)
{
    const QString translated = language ? language->translate("CommandLine", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

//: What "ternio --help" prints in a terminal. Keep the options, "ternio",
//: "TERNIO_KEYBOARD=1", "xcb", "wayland" and "man ternio" as they are; NAME,
//: ANZEIGE (display) and STIL (style) stand for the value an option takes and
//: may be translated. Keep the explanations in one column, and every line
//: within 79 characters.
constexpr char kHelp[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Aufruf: ternio [OPTION]...\n"
    "Drei in einer Reihe für zwei Spieler an einem Computer.\n"
    "\n"
    "  -h, --help        diese Hilfe zeigen und beenden\n"
    "      --version     die Version zeigen und beenden\n"
    "      --keyboard    das Spielfeld auch mit den Tasten spielen (wie mit\n"
    "                    einem Bildschirmleser; auch TERNIO_KEYBOARD=1)\n"
    "\n"
    "Dazu nimmt Ternio die Optionen von Qt, darunter:\n"
    "  -platform NAME    das Fenstersystem wählen (xcb, wayland)\n"
    "  -display ANZEIGE  die X-Anzeige wählen\n"
    "  -style STIL       den Stil der Fenster wählen\n"
    "\n"
    "Mehr in »man ternio«.\n");

CommandLine Refused(const QTranslator* language, const char* problem, const QString& argument)
{
    CommandLine line;
    line.exitCode = 2;
    line.error = QStringLiteral("ternio: %1\n%2\n")
                     .arg(Said(language, problem).arg(argument),
                          //: The second line of every refused command line, on
                          //: standard error: "ternio --help" is a command, as
                          //: typed. Quote it as your language quotes.
                          Said(language, QT_TRANSLATE_NOOP("CommandLine", "»ternio --help« zeigt die Optionen.")));
    return line;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QTranslator* language)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"-h" || argument == u"--help") {
            line = {};
            line.exitCode = 0;
            line.output = Said(language, kHelp);
            return line;
        }
        if (argument == u"--version") {
            line = {};
            line.exitCode = 0;
            line.output = QStringLiteral("Ternio %1\n").arg(QStringLiteral(TERNIO_VERSION));
            return line;
        }
        if (argument == u"--keyboard") {
            line.boardOnKeys = true;
            continue;
        }
        if (!argument.startsWith(u'-') || argument == u"-")
            //: Printed on standard error after "ternio: " when the command line
            //: holds a word that is no option: %1 is that word, as typed. Begin
            //: in lower case, as a command's error messages do, and end without
            //: a full stop; "»ternio --help« zeigt die Optionen." follows on a
            //: line of its own.
            return Refused(language, QT_TRANSLATE_NOOP("CommandLine", "unerwartetes Argument »%1«"), argument);
        const QString option = argument.startsWith(u"--") ? argument.mid(1) : argument;
        if (IsOneOf(option, kQtFlags) || StartsWithOneOf(option, kQtOptionsWithEquals))
            continue;
        if (!IsOneOf(option, kQtOptionsWithValue))
            //: Printed after "ternio: " for an option that neither Ternio nor Qt
            //: takes: %1 is the option, as typed. As "unerwartetes Argument »%1«".
            return Refused(language, QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option »%1«"), argument);
        if (i + 1 == arguments.size())
            //: Printed after "ternio: " for a Qt option that needs a value, given
            //: last and without one ("option %1 lacks its value"): %1 is the
            //: option, as typed. As "unerwartetes Argument »%1«".
            return Refused(language, QT_TRANSLATE_NOOP("CommandLine", "der Option »%1« fehlt ihr Wert"), argument);
        line.platformChosen = line.platformChosen || option == u"-platform";
        ++i;
    }
    return line;
}

QString NoDisplayText(const QTranslator* language)
{
    //: Printed on standard error when no window system can be reached. Keep
    //: "ternio: " in front, the names X11 and Wayland, the two variables, and
    //: the line's end.
    return Said(language, QT_TRANSLATE_NOOP("CommandLine",
                                            "ternio: keine grafische Anzeige erreichbar; Ternio braucht X11 oder "
                                            "Wayland (DISPLAY oder WAYLAND_DISPLAY).\n"));
}
