# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""A private desktop for the whole suite: an Xvfb display, the openbox window
manager, a D-Bus session bus and the AT-SPI accessibility bus with its registry.

Nothing of the caller's own desktop is used: the display picks a free number,
the buses live in the suite's temporary folder, and the suite's own environment
is pointed at them so that xdotool and AT-SPI reach this desktop alone.
"""

import os
import select
import shutil
import subprocess

from gi.repository import Gio, GLib

from . import a11y, player
from .screen import Screen
from .wait import wait_until

SCREEN_SIZE = (1024, 768)
OPENBOX_CONFIG = "/etc/xdg/openbox/rc.xml"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"

# A session bus that starts no services on demand: every process on it is one
# the suite started itself. The benchmark starts its bus from the same file.
SESSION_BUS_CONFIG = os.path.join(os.path.dirname(__file__), "session-bus.conf")

TOOLS = ["Xvfb", "setxkbmap", "openbox", "dbus-daemon", "xdotool", BUS_LAUNCHER, REGISTRY]


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def _read_line(fd, what, process, log, timeout=10.0):
    """Reads the one line a starting server announces itself with."""
    data = b""
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], timeout)
        chunk = os.read(fd, 4096) if ready else b""
        if not chunk:
            raise RuntimeError(f"{what} did not start (exit status {process.poll()}); "
                               f"its output: {_tail(log)}")
        data += chunk
    os.close(fd)
    return data.decode().strip()


def _tail(path, lines=20):
    try:
        with open(path, errors="replace") as log:
            return "".join(log.readlines()[-lines:]) or "(nothing)"
    except OSError:
        return "(no log)"


class Desktop:
    def __init__(self, processes, folder):
        self.processes = processes
        self.folder = folder
        self.screen = None
        self.env = None  # the environment every program on this desktop gets

    def _log(self, name):
        return open(os.path.join(self.folder, f"{name}.log"), "wb")

    def _start_server(self, name, argv_with_fd):
        """Starts a server that writes its address to a pipe once it is ready."""
        read_end, write_end = os.pipe()
        log_path = os.path.join(self.folder, f"{name}.log")
        with open(log_path, "wb") as log:
            process = self.processes.start(name, argv_with_fd(write_end), pass_fds=[write_end],
                                           stdout=log, stderr=log, env=self.env)
        os.close(write_end)
        return _read_line(read_end, name, process, log_path)

    def start(self):
        runtime = os.path.join(self.folder, "runtime")
        home = os.path.join(self.folder, "home")
        os.mkdir(runtime, 0o700)
        os.mkdir(home, 0o700)
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            # The scenarios hear the program in German, the language its texts
            # are written in: C names no language, and nothing else here names
            # one (no LANGUAGE, LC_ALL or LC_MESSAGES), so it speaks as written.
            "LANG": "C.UTF-8",
            # No settings daemon: the accessibility launcher reads its settings from memory.
            "GSETTINGS_BACKEND": "memory",
        }

        width, height = SCREEN_SIZE
        display = self._start_server("Xvfb", lambda fd: [
            "Xvfb", "-displayfd", str(fd), "-screen", "0", f"{width}x{height}x24",
            "-nolisten", "tcp", "-noreset"])
        self.env["DISPLAY"] = f":{display}"
        self.screen = Screen(self.env["DISPLAY"])
        # A German keyboard, as the players have: umlauts and ß have keys of
        # their own, so typed text reaches the program whole.
        subprocess.run(["setxkbmap", "-layout", "de"], env=self.env, check=True, timeout=30,
                       stdin=subprocess.DEVNULL, capture_output=True)

        with self._log("openbox") as log:
            self.processes.start("openbox", ["openbox", "--config-file", OPENBOX_CONFIG],
                                 stdout=log, stderr=log, env=self.env)
        wait_until(lambda: self.screen.window_manager() == "Openbox", "openbox to manage the display")

        with open(SESSION_BUS_CONFIG) as template:
            text = template.read().replace("{dir}", runtime)
        config = os.path.join(self.folder, "session-bus.conf")
        with open(config, "w") as file:
            file.write(text)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_server("dbus-daemon", lambda fd: [
            "dbus-daemon", "--config-file", config, "--nofork", "--nopidfile",
            f"--print-address={fd}"])

        with self._log("at-spi-bus-launcher") as log:
            self.processes.start("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"],
                                 stdout=log, stderr=log, env=self.env)
        session = _connect(self.env["DBUS_SESSION_BUS_ADDRESS"])
        wait_until(lambda: _has_owner(session, "org.a11y.Bus"), "the accessibility bus",
                   transient=(GLib.Error,))
        a11y_address = session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        session.close_sync(None)

        with self._log("at-spi2-registryd") as log:
            self.processes.start("at-spi2-registryd", [REGISTRY], stdout=log, stderr=log,
                                 env=self.env)
        accessibility = _connect(a11y_address)
        wait_until(lambda: _has_owner(accessibility, "org.a11y.atspi.Registry"),
                   "the accessibility registry", transient=(GLib.Error,))
        accessibility.close_sync(None)

        # The suite's own tools (xdotool, AT-SPI) talk to this desktop alone.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]
        os.environ["AT_SPI_BUS_ADDRESS"] = a11y_address
        a11y.start()

    def say_screen_reader_runs(self, running):
        """Sets what the desktop says of its screen reader, as GNOME does when its
        screen reader is switched on or off: the accessibility bus's
        ScreenReaderEnabled, which programs read and follow. The bus launcher of
        at-spi2-core 2.62 has no such property; there a screen reader
        says so through IsEnabled, which Orca sets as it starts."""
        session = _connect(self.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            status = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "GetAll",
                GLib.Variant("(s)", ("org.a11y.Status",)), GLib.VariantType("(a{sv})"),
                Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
            said = "ScreenReaderEnabled" if "ScreenReaderEnabled" in status else "IsEnabled"
            session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                GLib.Variant("(ssv)", ("org.a11y.Status", said, GLib.Variant("b", running))),
                None, Gio.DBusCallFlags.NONE, 5000, None)
        finally:
            session.close_sync(None)

    def stop(self):
        player.disconnect()
        if self.screen is not None:
            self.screen.close()
            self.screen = None


def _connect(address):
    return Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def _has_owner(connection, name):
    return connection.call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000,
        None).unpack()[0]
