// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What counts as a file on Linux, where a name may lead to a FIFO, a device or
// a link.

#include "platform/RunTime.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Catches a directory or a dangling link taken for a file, and a FIFO, a device
// or a link to a file not taken for one: whatever is there and no directory must
// reach the load, which refuses what it cannot read. A file under a name of
// blanks only, which no save makes, does not count; blanks around a name do.
TEST(RunTime, FileExistsForAnythingButADirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    for (const char* name : {"spiel.txt", "   ", " a "}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkdir(path("ordner")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fehlt.txt"), path("ins-leere")));
    ASSERT_TRUE(QFile::link(path("spiel.txt"), path("zur-datei")));
    ASSERT_TRUE(QFile::link(path("ordner"), path("zum-ordner")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("zur-fifo")));

    const struct {
        QString name;
        bool exists;
    } cases[] = {
        {path("spiel.txt"), true},
        {path("fifo"), true},
        {QStringLiteral("/dev/null"), true},
        {path("zur-datei"), true},
        {path("zur-fifo"), true},
        {path(" a "), true},
        {path("   "), false},
        {path("ordner"), false},
        {path("zum-ordner"), false},
        {path("ins-leere"), false},
        {path("fehlt.txt"), false},
        {path("fehlt/spiel.txt"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(c.name), c.exists) << c.name.toStdString();
}

}  // namespace
