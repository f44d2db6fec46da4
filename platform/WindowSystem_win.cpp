// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Windows: one window system, which Qt chooses itself; Qt makes every
// transient parent the window's owner, which Windows keeps it above; the
// designed faces are Windows' own; Windows keeps whether a screen reader
// runs among its system parameters.

#include "platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <windows.h>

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

namespace {

bool ScreenReaderRuns()
{
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

// A screen reader sets the parameter as it starts and stops, and Windows tells
// every window that it changed (WM_SETTINGCHANGE).
class ScreenReaderSetting : public QObject, public QAbstractNativeEventFilter {
public:
    ScreenReaderSetting(QObject* context, std::function<void(bool)> changed)
        : QObject(context), changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(0, this, [this] { changed_(ScreenReaderRuns()); });
    }
    ~ScreenReaderSetting() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETSCREENREADER)
            QTimer::singleShot(0, this, [this] { changed_(ScreenReaderRuns()); });
        return false;
    }

private:
    std::function<void(bool)> changed_;
};

}  // namespace

void FollowScreenReader(QObject* context, std::function<void(bool running)> changed)
{
    new ScreenReaderSetting(context, std::move(changed));
}
