// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// X11 and Wayland: an X server is chosen wherever there is one, since only X11
// lets a program put its windows where it wants them; transient parents of
// ordinary windows are told to X11 through xcb; the designed faces have
// metric-compatible stand-ins; whether a screen reader runs is the
// accessibility bus's to say.

#include "platform/WindowSystem.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

std::optional<QByteArray> PlatformToChoose(bool userChose)
{
    // An X server wins wherever there is one (XWayland gives every Wayland
    // session one); a Wayland session without it still gets Wayland.
    if (userChose)
        return std::nullopt;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return QByteArrayLiteral("xcb");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QByteArrayLiteral("wayland");
    return std::nullopt;
}

// Qt hands a window's transient parent on to X11 only for dialogs and other
// transient kinds of window.
void TellTransientParent(QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, with no connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.handle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (const QWindow* parent = window.transientParent(); parent && parent->handle()) {
        const auto parentId = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &parentId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

// "MS Sans Serif" and "Arial" are Liberation Sans, "Arial Black" the Black
// weight of Roboto.
QStringList FontFamiliesFor(const QString& designedFace)
{
    if (designedFace == u"Arial Black")
        return {QStringLiteral("Roboto"), QStringLiteral("Liberation Sans")};
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// The session's accessibility bus launcher keeps ScreenReaderEnabled, which the
// desktop sets as it starts or stops its screen reader (GNOME from its
// screen-reader-enabled setting) and which Qt's own accessibility reads too.
// The launcher of at-spi2-core 2.62 (Debian unstable's) has no such property;
// there the screen reader says so itself through IsEnabled, which Orca sets as
// it starts. Where both are kept IsEnabled says less, as any assistive
// technology may set it.
void FollowScreenReader(QObject* context, std::function<void(bool running)> changed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    static const QString service = QStringLiteral("org.a11y.Bus"), path = QStringLiteral("/org/a11y/bus"),
                         properties = QStringLiteral("org.freedesktop.DBus.Properties");
    const auto ask = [bus, context, changed] {
        QDBusMessage getAll = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("GetAll"));
        getAll << QStringLiteral("org.a11y.Status");
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(getAll), context);
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, context,
                         [changed](QDBusPendingCallWatcher* call) {
                             const QDBusPendingReply<QVariantMap> reply = *call;
                             call->deleteLater();
                             if (!reply.isValid())
                                 return;
                             const QVariantMap status = reply.value();
                             const QString said = status.contains(QStringLiteral("ScreenReaderEnabled"))
                                                      ? QStringLiteral("ScreenReaderEnabled")
                                                      : QStringLiteral("IsEnabled");
                             if (status.contains(said))
                                 changed(status.value(said).toBool());
                         });
    };
    // A change of any of the bus's properties has it asked again; QtDBus
    // connects a signal only to a slot, and a timer's start() is one.
    auto* askAgain = new QTimer(context);
    askAgain->setSingleShot(true);
    askAgain->setInterval(0);
    QObject::connect(askAgain, &QTimer::timeout, context, ask);
    bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), askAgain, SLOT(start()));
    ask();
}
