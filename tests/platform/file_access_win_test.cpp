// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The save and the load on Windows: all or nothing, refusals of what is no
// file a score may be written to, and no leftover that the next save keeps.

#include "platform/Errors.h"
#include "platform/Strings.h"
#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>

#include <windows.h>

namespace {

class FileAccess : public testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QStringList Entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir dir_;
};

TStrings Lines(const QStringList& lines)
{
    TStrings strings;
    for (const QString& line : lines)
        strings.Add(line);
    return strings;
}

// Catches a save that writes anything but CR LF lines in Windows-1252, the
// format the Linux build reads, and one that leaves its new file beside the
// score, or hidden.
TEST_F(FileAccess, ASaveWritesTheScoreFileFormatAndNothingElse)
{
    Lines({"1", "Grün", "3"}).SaveToFile(Path("Meier"));
    EXPECT_EQ(ReadBytes(Path("Meier")), QByteArray("1\r\nGr\xFCn\r\n3\r\n"));
    Lines({"4"}).SaveToFile(Path("Meier"));
    EXPECT_EQ(ReadBytes(Path("Meier")), "4\r\n");
    EXPECT_EQ(Entries(), QStringList{"Meier"});
    const DWORD attributes = ::GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(Path("Meier")).utf16()));
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);

    TStrings read;
    read.LoadFromFile(Path("Meier"));
    EXPECT_EQ(read.Count(), 1);
    EXPECT_EQ(read[0], "4");
}

struct RefusedCase : NamedCase {
    std::function<void(const QString& path)> plant;  // what stands at the name
    const char* name;                                 // the name saved to, in the test's folder
};

const RefusedCase kRefused[] = {
    {"AWriteProtectedFile",
     [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("1\r\n");
         file.close();
         ASSERT_TRUE(::SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                                          FILE_ATTRIBUTE_READONLY));
     },
     "Meier"},
    {"AFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "Meier"},
    {"ALinkToAnotherFile",
     [](const QString& path) {
         const QString target = QFileInfo(path).dir().filePath(QStringLiteral("Schulz"));
         QFile file(target);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.close();
         const auto link = reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16());
         // Wine 8 reports a link made that it never made.
         if (!::CreateSymbolicLinkW(link, reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()),
                                    SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
             || ::GetFileAttributesW(link) == INVALID_FILE_ATTRIBUTES
             || !(::GetFileAttributesW(link) & FILE_ATTRIBUTE_REPARSE_POINT))
             GTEST_SKIP() << "This system makes no symbolic links for this user.";
     },
     "Meier"},
    {"AStreamOfAnotherFile", [](const QString&) {}, "Meier:Notiz"},
    {"ADevice", [](const QString&) {}, "NUL"},
};

class SaveRefuses : public FileAccess, public testing::WithParamInterface<RefusedCase> {};

// Catches a save over what it must leave alone: a write-protected file, a
// folder, a link, a device, or a name that would reach into another file's
// stream.
TEST_P(SaveRefuses, WhatIsNoScoreFileAndLeavesItAsItWas)
{
    const QString path = Path(GetParam().name);
    GetParam().plant(path);
    if (IsSkipped())
        return;
    const QStringList before = Entries();
    try {
        Lines({"2"}).SaveToFile(path);
        ADD_FAILURE() << "saved";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(path));
    }
    EXPECT_EQ(Entries(), before);
    try {
        TStrings read;
        read.LoadFromFile(path);
        EXPECT_TRUE(QFileInfo(path).isFile()) << "read what is no file";
    } catch (const EFOpenError&) {
    }
}

INSTANTIATE_TEST_SUITE_P(FileAccessWindows, SaveRefuses, testing::ValuesIn(kRefused), testing::PrintToStringParamName());

// Catches a save that empties the file or writes over it in place, killed at
// any moment (TerminateProcess), and a file that a killed save leaves beside
// the score for good: the next save of the file must remove it.
TEST_F(FileAccess, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileAndTheNextSaveSweeps)
{
    const QString file = Path("punkte.txt");
    const QByteArray old = "1\r\n2\r\n3\r\n";
    const QByteArray newLine(3000, 'n');
    const QByteArray fresh = newLine + "\r\n" + newLine + "\r\n" + newLine + "\r\n";
    WriteBytes(file, old);
    std::mt19937 random(1252);
    std::uniform_int_distribution<int> milliseconds(0, 40);
    int killsThatLeftAFile = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess probe;
        probe.start(QStringLiteral(SAVE_PROBE),
                    {file, QString::fromLatin1(newLine + '\n' + newLine + '\n' + newLine), QStringLiteral("1\n2\n3")});
        while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {
        }
        ASSERT_EQ(probe.readLine().trimmed(), "saving") << probe.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        probe.kill();
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QByteArray bytes = ReadBytes(file);
        ASSERT_TRUE(bytes == old || bytes == fresh) << bytes.size() << " bytes";
        if (Entries().size() > 1)
            ++killsThatLeftAFile;
        QProcess next;
        next.start(QStringLiteral(SAVE_PROBE), {file, QStringLiteral("1\n2\n3")});
        ASSERT_TRUE(next.waitForFinished(30000));
        ASSERT_EQ(next.exitCode(), 0) << next.readAllStandardOutput().toStdString();
        ASSERT_EQ(Entries(), QStringList{"punkte.txt"}) << "a leftover that the next save did not remove";
        ASSERT_EQ(ReadBytes(file), old);
    }
    std::cout << "Kills that left a file beside the score: " << killsThatLeftAFile << " of 20\n";
}

}  // namespace
