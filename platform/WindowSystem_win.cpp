// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Windows: one window system, which Qt chooses itself; Qt makes every
// transient parent the window's owner, which Windows keeps it above; the
// designed faces are Windows' own.

#include "platform/WindowSystem.h"

std::optional<QByteArray> PlatformToChoose(bool)
{
    return std::nullopt;
}

void TellTransientParent(QWindow&) {}

// "MS Sans Serif" is a bitmap face that newer Windows may render only through
// its TrueType successor.
QStringList FontFamiliesFor(const QString& designedFace)
{
    if (designedFace == u"MS Sans Serif")
        return {designedFace, QStringLiteral("Microsoft Sans Serif")};
    return {designedFace};
}
