// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What both systems' file access share: the errors of a file that cannot be
// read or written, which the error box shows.

#include "platform/FileAccess.h"

#include "platform/Errors.h"

#include <QCoreApplication>

void CannotOpen(const QString& fileName)
{
    //: An error box's message when a file cannot be opened to be read: %1 is
    //: the file's name, as the program names it (it may be empty). The box
    //: adds a full stop.
    throw EFOpenError(QCoreApplication::translate("ErrorBox", "Datei %1 kann nicht geöffnet werden").arg(fileName));
}

void CannotCreate(const QString& fileName)
{
    //: An error box's message when a file cannot be created or written over:
    //: %1 is the file's name, as the program names it (it may be empty). The
    //: box adds a full stop.
    throw EFCreateError(QCoreApplication::translate("ErrorBox", "Datei %1 kann nicht erstellt werden").arg(fileName));
}

void CannotRead()
{
    //: An error box's message when reading a file that was opened fails
    //: ("stream read error"); the file is not named. The box adds a full stop.
    throw EReadError(QCoreApplication::translate("ErrorBox", "Stream-Read-Fehler"));
}

void CannotWrite()
{
    //: An error box's message when writing a file that was created fails, the
    //: disk being full for one ("stream write error"); the file is not named.
    //: The box adds a full stop.
    throw EWriteError(QCoreApplication::translate("ErrorBox", "Stream-Write-Fehler"));
}

QString HiddenNamePrefix()
{
    return u'.' + QCoreApplication::applicationName().toLower() + u'-';
}
