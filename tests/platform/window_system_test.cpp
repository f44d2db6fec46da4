// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The choice of window system on Linux, made before Qt starts, and what the
// accessibility bus says of a screen reader.

#include "platform/WindowSystem.h"
#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sets an environment variable, or unsets it where the value is empty, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name))
    {
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { before_.isNull() ? qunsetenv(name_) : qputenv(name_, before_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray before_;
};

struct PlatformCase : NamedCase {
    bool userChose;
    QByteArray display;
    QByteArray waylandDisplay;
    std::optional<QByteArray> platform;
};


class ChoosingThePlatform : public testing::TestWithParam<PlatformCase> {};

// Catches a Wayland session that gets windows Wayland will not place where an X
// server stands beside it, a Wayland-only session left without windows, and a
// user's own choice overruled.
TEST_P(ChoosingThePlatform, PrefersAnXServerAndLeavesTheUsersChoiceAlone)
{
    const PlatformCase& c = GetParam();
    const ScopedVariable display("DISPLAY", c.display);
    const ScopedVariable waylandDisplay("WAYLAND_DISPLAY", c.waylandDisplay);
    EXPECT_EQ(PlatformToChoose(c.userChose), c.platform);
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, ChoosingThePlatform,
                         testing::Values(PlatformCase{"XServerOnly", false, ":0", "", "xcb"},
                                         PlatformCase{"WaylandWithXWayland", false, ":0", "wayland-0", "xcb"},
                                         PlatformCase{"WaylandOnly", false, "", "wayland-0", "wayland"},
                                         PlatformCase{"NoDisplay", false, "", "", std::nullopt},
                                         PlatformCase{"UsersChoice", true, ":0", "wayland-0", std::nullopt}),
                         testing::PrintToStringParamName());

// The accessibility bus launcher's object, as far as a screen reader's state
// goes. Up to at-spi2-core 2.56 it has ScreenReaderEnabled beside IsEnabled,
// which any assistive technology sets; later ones have IsEnabled alone.
class AccessibilityBus : public QDBusVirtualObject {
public:
    static constexpr char kPath[] = "/org/a11y/bus";

    explicit AccessibilityBus(bool hasScreenReaderEnabled) : hasScreenReaderEnabled_(hasScreenReaderEnabled) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.arguments().value(0).toString() != u"org.a11y.Status")
            return false;
        if (message.member() == u"GetAll") {
            connection.send(message.createReply(QVariant::fromValue(Properties())));
            return true;
        }
        const QString name = message.arguments().value(1).toString();
        if (message.member() == u"Get" && Properties().contains(name)) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(Properties().value(name)))));
            return true;
        }
        connection.send(message.createErrorReply("org.freedesktop.DBus.Error.InvalidArgs", "No such property"));
        return true;
    }
    // As the launcher tells a change of its properties: where it has no
    // ScreenReaderEnabled, a screen reader that starts or stops sets IsEnabled.
    void Change(QDBusConnection& connection, bool screenReaderRuns)
    {
        screenReaderRuns_ = screenReaderRuns;
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kPath),
                                                         "org.freedesktop.DBus.Properties", "PropertiesChanged");
        signal << "org.a11y.Status"
               << QVariantMap{{hasScreenReaderEnabled_ ? "ScreenReaderEnabled" : "IsEnabled", screenReaderRuns}}
               << QStringList{};
        connection.send(signal);
    }

private:
    // With ScreenReaderEnabled, IsEnabled stays on whatever the screen reader
    // does, as another assistive technology may have set it.
    QVariantMap Properties() const
    {
        if (hasScreenReaderEnabled_)
            return {{"IsEnabled", true}, {"ScreenReaderEnabled", screenReaderRuns_}};
        return {{"IsEnabled", screenReaderRuns_}};
    }

    bool hasScreenReaderEnabled_;
    bool screenReaderRuns_ = false;
};

struct LauncherCase : NamedCase {
    bool hasScreenReaderEnabled;
};

class FollowingTheScreenReader : public testing::TestWithParam<LauncherCase> {};

// Catches a screen reader the program never hears of, a change it does not
// follow, an answer made up where the bus has none, a report that outlives the
// window it was for; and, where the launcher keeps both, another assistive
// technology taken for a screen reader, and where it keeps IsEnabled alone, a
// screen reader never heard of.
TEST_P(FollowingTheScreenReader, TheProgramHearsWhatTheAccessibilityBusSaysAndEachChange)
{
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        GTEST_SKIP() << "needs dbus-daemon, which the end-to-end tests install";
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    // A bus of the test's own that starts no service on demand, as the
    // session's would start the real launcher.
    QTemporaryDir folder;
    QFile config(folder.filePath("bus.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(folder.path())
                 + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>");
    config.close();
    QProcess daemon;
    daemon.start("dbus-daemon", {"--config-file", config.fileName(), "--nofork", "--nopidfile", "--print-address"});
    ASSERT_TRUE(daemon.waitForReadyRead(10000)) << daemon.readAllStandardError().toStdString();
    const QByteArray address = daemon.readLine().trimmed();
    const ScopedVariable sessionBus("DBUS_SESSION_BUS_ADDRESS", address);

    // No launcher on the bus: nothing is said.
    auto window = std::make_unique<QObject>();
    QList<bool> heard;
    FollowScreenReader(window.get(), [&](bool running) { heard << running; });
    QTest::qWait(300);
    EXPECT_EQ(heard, QList<bool>{});

    QDBusConnection launcher = QDBusConnection::connectToBus(QString::fromLatin1(address), "launcher");
    AccessibilityBus bus(GetParam().hasScreenReaderEnabled);
    ASSERT_TRUE(launcher.registerVirtualObject(QString::fromLatin1(AccessibilityBus::kPath), &bus));
    ASSERT_TRUE(launcher.registerService("org.a11y.Bus"));
    window = std::make_unique<QObject>();
    FollowScreenReader(window.get(), [&](bool running) { heard << running; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false}; }, 5000)) << heard.size();
    bus.Change(launcher, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true}; }, 5000)) << heard.size();
    bus.Change(launcher, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == QList<bool>{false, true, false}; }, 5000)) << heard.size();

    window.reset();
    bus.Change(launcher, true);
    QTest::qWait(300);
    EXPECT_EQ(heard.size(), 3) << "told after its window went";

    launcher.unregisterService("org.a11y.Bus");
    QDBusConnection::disconnectFromBus("launcher");
    daemon.kill();
    daemon.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, FollowingTheScreenReader,
                         testing::Values(LauncherCase{"WithScreenReaderEnabled", true},
                                         LauncherCase{"WithIsEnabledAlone", false}),
                         testing::PrintToStringParamName());

}  // namespace
