// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// What both systems' file access share. The messages keep the context of
// TStrings, whose promises they are part of.

#include "platform/FileAccess.h"

#include "platform/Errors.h"

#include <QCoreApplication>

void CannotOpen(const QString& fileName)
{
    throw EFOpenError(QCoreApplication::translate("Strings", "Datei %1 kann nicht geöffnet werden").arg(fileName));
}

void CannotCreate(const QString& fileName)
{
    throw EFCreateError(QCoreApplication::translate("Strings", "Datei %1 kann nicht erstellt werden").arg(fileName));
}

void CannotRead()
{
    throw EReadError(QCoreApplication::translate("Strings", "Stream-Read-Fehler"));
}

void CannotWrite()
{
    throw EWriteError(QCoreApplication::translate("Strings", "Stream-Write-Fehler"));
}

QString HiddenNamePrefix()
{
    return u'.' + QCoreApplication::applicationName().toLower() + u'-';
}
