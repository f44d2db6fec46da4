// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The command line, read before Qt starts.

#include "shell/CommandLine.h"
#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

struct CommandLineCase : NamedCase {
    QStringList arguments;
    std::optional<int> exitCode;
    const char* output;  // the start of stdout's text
    const char* error;   // a part of stderr's text
    bool platformChosen;
    bool boardOnKeys = false;
};


class ReadingTheCommandLine : public testing::TestWithParam<CommandLineCase> {};

// Catches help or version that needs more than the command line, an option of
// Qt's taken for a mistake or one of its values for an argument, a mistyped
// option let through or refused without naming it, a -platform overruled, and
// --keyboard lost or taken for Qt's.
TEST_P(ReadingTheCommandLine, EndsOrRunsAsTheArgumentsSay)
{
    const CommandLineCase& c = GetParam();
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.exitCode, c.exitCode);
    EXPECT_EQ(line.output.left(qsizetype(std::strlen(c.output))), QString::fromUtf8(c.output));
    if (*c.error)
        EXPECT_TRUE(line.error.contains(QString::fromUtf8(c.error))) << line.error.toStdString();
    else
        EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.platformChosen, c.platformChosen);
    EXPECT_EQ(line.boardOnKeys, c.boardOnKeys);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ReadingTheCommandLine,
    testing::Values(
        CommandLineCase{"Nothing", {}, std::nullopt, "", "", false},
        CommandLineCase{"Help", {"--help"}, 0, "Aufruf: ternio [OPTION]...\n", "", false},
        CommandLineCase{"ShortHelp", {"-h"}, 0, "Aufruf: ternio [OPTION]...\n", "", false},
        CommandLineCase{"Version", {"--version"}, 0, "Ternio " TERNIO_VERSION "\n", "", false},
        CommandLineCase{"VersionAfterQtsOptions", {"-style", "fusion", "--version"}, 0, "Ternio " TERNIO_VERSION "\n", "", false},
        CommandLineCase{"QtsStyle", {"-style", "fusion"}, std::nullopt, "", "", false},
        CommandLineCase{"QtsStyleWithEquals", {"-style=fusion"}, std::nullopt, "", "", false},
        CommandLineCase{"QtsOptionWithTwoDashes", {"--style", "fusion"}, std::nullopt, "", "", false},
        CommandLineCase{"QtsDisplay", {"-display", ":1"}, std::nullopt, "", "", false},
        CommandLineCase{"QtsFlag", {"-reverse"}, std::nullopt, "", "", false},
        CommandLineCase{"QtsPlatform", {"-platform", "wayland"}, std::nullopt, "", "", true},
        CommandLineCase{"AValueThatLooksLikeAnOption", {"-qwindowtitle", "-x", "-platform", "xcb"}, std::nullopt,
                        "", "", true},
        CommandLineCase{"UnknownOption", {"--bogus"}, 2, "", "unbekannte Option »--bogus«", false},
        CommandLineCase{"UnknownShortOption", {"-style", "fusion", "-x"}, 2, "", "unbekannte Option »-x«", false},
        CommandLineCase{"AnArgument", {"Müller"}, 2, "", "unerwartetes Argument »Müller«", false},
        CommandLineCase{"Keyboard", {"--keyboard"}, std::nullopt, "", "", false, true},
        CommandLineCase{"KeyboardAmongQtsOptions", {"-style", "fusion", "--keyboard", "-platform", "xcb"},
                        std::nullopt, "", "", true, true},
        CommandLineCase{"KeyboardWithOneDash", {"-keyboard"}, 2, "", "unbekannte Option »-keyboard«", false},
        CommandLineCase{"AMissingValue", {"-platform"}, 2, "", "»-platform« fehlt ihr Wert", false}),
    testing::PrintToStringParamName());

}  // namespace
