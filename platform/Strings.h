// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A list of text lines, the buffer through which text files are read and written.
class TStrings {
public:
    // A capacity in bytes makes LoadFromFile refuse larger files before reading them.
    explicit TStrings(std::optional<qint64> capacity = std::nullopt);

    void Add(const QString& line);
    void Clear();
    int Count() const { return int(lines_.size()); }
    // The line without its line break; empty past the last line.
    QString Strings(int index) const;
    QString operator[](int index) const { return Strings(index); }

    // The whole text, every line followed by CR LF.
    QString Text() const;
    // CR LF, a lone CR and a lone LF each end one line; the last line needs no break.
    void SetText(const QString& text);

    // Replaces the content with the file's text, read as Windows-1252. Raises
    // EFOpenError "Datei <name> kann nicht geöffnet werden" when the file cannot be
    // opened, and also when the name is anything but a regular file: a symbolic
    // link (whatever it points to, as for a save), a FIFO or a device is neither
    // followed, waited for nor read; and for a name of blanks only, which names
    // no file. Raises
    // EOutOfResources "Text überschreitet Memo-Kapazität" when it holds more than
    // the capacity, having read at most one byte more.
    void LoadFromFile(const QString& fileName);
    // Replaces the file whole with every line followed by CR LF, in Windows-1252;
    // a character the code page lacks is written as "?".
    // - What is replaced: only a regular file the process may write, or a new
    //   one is created. A symbolic link (whatever it points to), a FIFO, a
    //   device, a socket, a directory or a write-protected file under the name
    //   raises EFCreateError "Datei <name> kann nicht erstellt werden" and is
    //   left as it is; so do a name under which no file can be created (blanks
    //   only included) and an existing file in a directory that lets no name go
    //   (append-only).
    // - All or nothing: the content goes to a new file beside the old one,
    //   synced to the disk, and only then renamed over the name. A failed
    //   write, a full disk included, leaves the old file as it was and raises
    //   EWriteError "Stream-Write-Fehler"; a link put in the name's place
    //   meanwhile is replaced, never written through. So does a failed sync of
    //   the directory after the rename, which leaves the new file in place but
    //   perhaps not on the disk.
    // - Never wider: the file keeps its owner and group where the process may
    //   set them, and its permissions whole (mode, access control list,
    //   extended attributes). A file whose permissions cannot be read or given
    //   to the new one is refused as write-protected, and so is one whose owner
    //   the process cannot keep, or whose group it cannot keep while the group
    //   may use the file: nobody gets access he did not have, nor loses his own
    //   file. A lost extended attribute fails the save, unless the process may
    //   not set it or the file system keeps none. A new file gets 0666 less the
    //   umask.
    // - No leftovers: the new file has no name until it is complete where the
    //   file system allows (a killed save leaves nothing, unless it dies
    //   between naming the file and the rename), and is named from the start
    //   where it does not. Either way it is named only inside a folder of the
    //   save's own, hidden under a name that starts with a full stop, the
    //   application's name and "-". A later save by whoever made that folder
    //   removes one that a killed save left: the next save of the same file
    //   finds it by its name, also in a directory it may not list (a drop
    //   box), and any save in a directory it may list finds them all.
    void SaveToFile(const QString& fileName) const;
    // The writing part of SaveToFile, for any device.
    void SaveToStream(QIODevice& device) const;

    // Called after every change, so that a control can show the lines.
    std::function<void()> OnChange;

private:
    void Changed();

    QStringList lines_;
    std::optional<qint64> capacity_;
};
