// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

// A working directory of the test's own, where files saved under a bare name
// land (the game's score files); the previous one comes back when it goes.
class InWorkingDirectory {
public:
    InWorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~InWorkingDirectory() { QDir::setCurrent(previous_); }
    InWorkingDirectory(const InWorkingDirectory&) = delete;
    InWorkingDirectory& operator=(const InWorkingDirectory&) = delete;

    QString Path() const { return directory_.path(); }
    // Every entry, folders included.
    QStringList Files() const { return QDir(Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // Removes every entry; the directory itself stays the working directory.
    void Empty() const
    {
        for (const QFileInfo& entry : QDir(Path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
    }

private:
    QTemporaryDir directory_;
    QString previous_;
};
