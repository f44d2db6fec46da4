// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// What the forms need of the window system beyond what Qt gives every
// platform, one file per system: WindowSystem_unix.cpp (X11 and Wayland),
// WindowSystem_win.cpp.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;
class QWindow;

// The platform plugin to ask Qt for when the user chose none, or nothing to
// let Qt decide.
std::optional<QByteArray> PlatformToChoose(bool userChose);

// Hands the window's transient parent (QWindow::transientParent) on to the
// window system, which then keeps the window above that parent; Qt does it
// itself for some kinds of window only, and only on some systems.
void TellTransientParent(QWindow& window);

// The font families that stand for a designed face, the closest first: the
// designed faces are Windows' own.
QStringList FontFamiliesFor(const QString& designedFace);

// Whether the desktop says a screen reader runs: `changed` is called with the
// answer once it comes and again whenever the desktop's answer changes, for as
// long as `context` lives. Never called where the desktop does not say.
void FollowScreenReader(QObject* context, std::function<void(bool running)> changed);
