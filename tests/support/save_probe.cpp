// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Saves text through TStrings, so that a test can watch a save from outside
// the process: on a nearly full disk, or killed part way.
//
//   save_probe <file> <text>               saves once
//   save_probe <file> <text> <other text>  saves the two in turn without end
//
// A text is UTF-8; each "\n" in it ends a line. A single save exits with 0, or
// with 1 after printing "<error class>: <message>". Saving without end prints
// "saving" once the first text has been saved, and goes on until it is killed.

#include "platform/Errors.h"
#include "platform/Strings.h"
#include "tests/support/ProgramName.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

TStrings LinesOf(const char* text)
{
    TStrings lines;
    lines.SetText(QString::fromUtf8(text));
    return lines;
}

int Report(const char* errorClass, const Exception& e)
{
    std::printf("%s: %s\n", errorClass, e.what());
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: save_probe <file> <text> [<other text>]\n");
        return 2;
    }
    // The program's name begins the hidden names of its saves: the test's
    // own, so that the test's next save sweeps what a killed probe left.
    QCoreApplication::setApplicationName(QString::fromLatin1(kTestProgramName));
    const QString file = QString::fromLocal8Bit(argv[1]);
    try {
        const TStrings first = LinesOf(argv[2]);
        first.SaveToFile(file);
        if (argc == 3)
            return 0;
        std::puts("saving");
        std::fflush(stdout);
        const TStrings second = LinesOf(argv[3]);
        for (;;) {
            second.SaveToFile(file);
            first.SaveToFile(file);
        }
    } catch (const EWriteError& e) {
        return Report("EWriteError", e);
    } catch (const EFCreateError& e) {
        return Report("EFCreateError", e);
    } catch (const Exception& e) {
        return Report("Exception", e);
    }
}
