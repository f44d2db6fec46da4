// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// The choice of window system on Linux, made before Qt starts.

#include "platform/WindowSystem.h"
#include "tests/support/NamedCase.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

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

}  // namespace
