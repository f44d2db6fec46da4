# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""One run of the built program on the suite's desktop, and everything a
scenario does with it: look at its windows, controls and pixels, give it the
player's input, end it, and read what it left in its working directory."""

import os
import signal
import tempfile
import time

from . import a11y, player
from .processes import descendants
from .screen import Rect
from .wait import TIMEOUT, wait_until


class Program:
    def __init__(self, desktop, path, folder, extra_env=None, workdir=None):
        self.desktop = desktop
        self.screen = desktop.screen
        self.path = path
        self.folder = folder
        self.extra_env = dict(extra_env or {})
        self.workdir = workdir or tempfile.mkdtemp(prefix="cwd-", dir=folder)
        descriptor, self.log_path = tempfile.mkstemp(prefix="stderr-", dir=folder)
        os.close(descriptor)
        self.env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.env.update(self.extra_env)
        self.process = None
        self.wrapped = False
        self._pid = None
        self.next_runs = []

    def next_run(self):
        """A further run of the program in the same working directory, not yet
        started: what a player who starts it again finds once this one has
        ended, or, started while this one runs, a second game beside it."""
        run = Program(self.desktop, self.path, self.folder, self.extra_env, self.workdir)
        self.next_runs.append(run)
        return run

    # --- Starting and ending -------------------------------------------------

    def start(self, wrapper=()):
        """Starts the program; `wrapper` is a command line that starts it in turn,
        with the program's path and arguments appended (as tiny_disk does)."""
        if self.process is not None:
            raise RuntimeError("a run starts once; take next_run() for another")
        player.park_pointer(*self.screen.size)
        self.wrapped = bool(wrapper)
        with open(self.log_path, "wb") as log:
            self.process = self.desktop.processes.start(
                "Ternio", [*wrapper, self.path], cwd=self.workdir, env=self.env, stdout=log,
                stderr=log)

    @property
    def pid(self):
        """The program's own process id, also when a wrapper started it."""
        if not self.wrapped:
            return self.process.pid
        if self._pid is None:
            self._pid = wait_until(self._started_program, "the wrapper to start the program",
                                   observe=lambda: f"the wrapper's exit status {self.process.poll()}")
        return self._pid

    def wait_for_start(self, timeout=TIMEOUT):
        """Waits until the wrapper has started the program, and returns None; or,
        if the wrapper ends first, its exit status."""
        if not self.wrapped:
            return None
        started = wait_until(lambda: ("started",) if self._started_program()
                             else ("ended", self.process.returncode) if not self.running()
                             else None,
                             "the wrapper to start the program", timeout)
        return started[1] if started[0] == "ended" else None

    def _started_program(self):
        wanted = os.path.realpath(self.path)
        for pid in descendants(self.process.pid):
            try:
                if os.readlink(f"/proc/{pid}/exe") == wanted:
                    return pid
            except OSError:
                pass  # not ours to read, or gone
        return None

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=TIMEOUT):
        """Waits for the program to end by itself and returns its exit code
        (negative: the signal that killed it; with a wrapper, what it returns)."""
        wait_until(lambda: not self.running(), "the program to end", timeout,
                   observe=self.describe_windows)
        return self.process.returncode

    def end_session(self, sig=signal.SIGTERM):
        """What the desktop sends a program when the session ends or `kill` asks
        it to end: SIGTERM; SIGHUP when its terminal closes, SIGINT for Ctrl+C."""
        os.kill(self.pid, sig)

    def flood(self, sig=signal.SIGTERM, timeout=TIMEOUT):
        """Sends the signal over and over, as fast as it can, until the program
        has ended or the time is up, as a loop of `kill` in C does; returns how
        many it sent. A pidfd reaches no other process that takes the pid later."""
        sent = 0
        descriptor = os.pidfd_open(self.pid)
        try:
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline and self.running():
                for _ in range(1000):
                    signal.pidfd_send_signal(descriptor, sig)
                    sent += 1
        except ProcessLookupError:
            pass  # ended and reaped
        finally:
            os.close(descriptor)
        return sent

    def kill(self):
        """What a crash or `kill -9` does: the program ends at once, and nothing
        of its own runs on the way."""
        os.kill(self.pid, signal.SIGKILL)

    def stop(self):
        """Ends the program and its further runs if they still run; for the suite's clean-up."""
        if self.process is not None and self.running():
            self.desktop.processes.end(self.process)
        for run in self.next_runs:
            run.stop()

    def runs(self):
        """This run and its further runs, in order."""
        return [self] + [later for run in self.next_runs for later in run.runs()]

    def stderr(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def files(self):
        """The working directory's files with their bytes; folders as None."""
        found = {}
        for name in sorted(os.listdir(self.workdir)):
            path = os.path.join(self.workdir, name)
            if os.path.isfile(path):
                with open(path, "rb") as file:
                    found[name] = file.read()
            else:
                found[name] = None
        return found

    def put_file(self, name, data):
        """Puts a file into the working directory, as an earlier run would have left it."""
        with open(os.path.join(self.workdir, name), "wb") as file:
            file.write(data)

    # --- Windows --------------------------------------------------------------

    def windows(self):
        """The program's visible windows, bottom to top."""
        return self.screen.windows(pid=self.pid)

    def titles(self):
        return sorted(window.title for window in self.windows())

    def wait_for_windows(self, *titles, active=None, timeout=TIMEOUT):
        """Waits until exactly the windows with these titles show (and, if given,
        the one titled `active` is the active window); returns them by title."""
        wanted = sorted(titles)

        def shown():
            windows = self.windows()
            if sorted(w.title for w in windows) != wanted:
                return None
            by_title = {w.title: w for w in windows}
            if active is not None and not by_title[active].active:
                return None
            return by_title

        return wait_until(shown, f"exactly the windows {wanted}"
                          + (f" with {active!r} active" if active else ""),
                          timeout, observe=self.describe_windows)

    def window(self, title, timeout=TIMEOUT):
        """Waits until a window with this title shows and returns it."""
        def shown():
            return next((w for w in self.windows() if w.title == title), None)
        return wait_until(shown, f"a window {title!r}", timeout, observe=self.describe_windows)

    def wait_until_gone(self, title, timeout=TIMEOUT):
        wait_until(lambda: all(w.title != title for w in self.windows()),
                   f"the window {title!r} to go", timeout, observe=self.describe_windows)

    def describe_windows(self):
        """The program's windows, one a line, and whether it still runs."""
        lines = [str(window) for window in self.windows()] or ["no window"]
        lines.append("the program runs" if self.running()
                     else f"the program has ended with exit code {self.process.returncode}")
        return "\n  " + "\n  ".join(lines)

    def active_window(self):
        return next((w for w in self.windows() if w.active), None)

    # --- What assistive technology reads ---------------------------------------

    def accessible(self, timeout=TIMEOUT):
        """The program's accessible tree as it is now (see a11y.Node)."""
        return wait_until(lambda: a11y.snapshot(self.pid), "the program on the accessibility bus",
                          timeout, transient=a11y.TRANSIENT)

    def accessible_window(self, title, timeout=TIMEOUT, **states):
        """Waits for the accessible node of the shown window with this title (and
        these AT-SPI states, as for control()) and returns it."""
        def found():
            app = a11y.snapshot(self.pid, title)
            if app is None:
                return None
            return next((w for w in app.children if w.name == title and w.showing
                         and _has_states(w, states)), None)
        return wait_until(found, f"the window {title!r} {_describe(states)}on the accessibility bus",
                          timeout, transient=a11y.TRANSIENT, observe=self._describe_accessible)

    def control(self, role, name=None, window=None, timeout=TIMEOUT, where=None, what=None,
                **states):
        """Waits for a control with this accessible role (or any of a tuple of roles)
        and name (any name if None), inside the window with the title `window` if
        given, and returns it. Keyword arguments ask for AT-SPI states as well:
        control("push button", "Neu", enabled=True); `where` for anything else the
        control must show, a test on its `Node`, which `what` puts in words."""
        def found():
            app = a11y.snapshot(self.pid, window)
            if app is None:
                return None
            roots = [w for w in app.children if window is None or w.name == window]
            for root in roots:
                for node in root.find_all(role, name):
                    if _has_states(node, states) and (where is None or where(node)):
                        return node
            return None
        kind = " or ".join(role) if isinstance(role, tuple) else role
        inside = f"in {window!r} " if window else ""
        named = f"{name!r} " if name is not None else ""
        return wait_until(found, f"a {kind} {named}{_describe(states)}{what + ' ' if what else ''}"
                          f"{inside}on the accessibility bus",
                          timeout, transient=a11y.TRANSIENT, observe=self._describe_accessible)

    def _describe_accessible(self):
        try:
            app = a11y.snapshot(self.pid)
        except a11y.TRANSIENT as error:
            return f"unreadable: {error}"
        return "\n" + app.tree() if app else "the program is not on the accessibility bus"

    # --- The player's input -------------------------------------------------------

    def click(self, x, y, button=1):
        """Clicks at (x, y) on the screen."""
        player.click(x, y, button)

    def type(self, text):
        player.type_text(text)

    def key(self, *keys):
        player.key(*keys)

    def chord(self, *names):
        player.chord(*names)

    def click_in_form(self, title, x, y, button=1):
        """Clicks at (x, y) of the window titled so, counted as the forms place
        their controls: from the top left of the area below the menu bar."""
        window = self.accessible_window(title)
        areas = [child for child in window.children if child.role == "filler" and child.rect]
        if not areas:
            raise AssertionError(f"{title!r} shows no client area: {window.tree()}")
        area = max(areas, key=lambda child: child.rect.width * child.rect.height)
        player.click(area.rect.x + x, area.rect.y + y, button)

    # --- Pixels -----------------------------------------------------------------

    def pixel(self, x, y):
        return self.screen.pixel(x, y)

    def wait_for_patterns(self, points, patterns, timeout=TIMEOUT):
        """Reads the colours at these screen points over and over, as fast as the
        display answers, until every pattern has been seen: `patterns` maps a name
        to one colour for each point, all of them on the screen at one moment.
        For what shows only for a moment, such as a blink."""
        xs, ys = [x for x, _ in points], [y for _, y in points]
        area = Rect(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
        wanted = {name: tuple(map(tuple, colours)) for name, colours in patterns.items()}
        seen = {}  # every combination seen, with how often

        def all_seen():
            image = self.screen.grab(area)
            colours = tuple(image.pixel(x, y) for x, y in points)
            seen[colours] = seen.get(colours, 0) + 1
            return all(pattern in seen for pattern in wanted.values())

        wait_until(all_seen, f"each of {', '.join(wanted)} at {points}", timeout, poll=0,
                   observe=lambda: "; ".join(f"{colours} {count} times"
                                             for colours, count in seen.items()))

    def wait_for_pixel(self, x, y, colour, timeout=TIMEOUT):
        wait_until(lambda: self.screen.pixel(x, y) == tuple(colour),
                   f"the colour {tuple(colour)} at {x}, {y}", timeout,
                   observe=lambda: str(self.screen.pixel(x, y)))


def _has_states(node, states):
    return all((state in node.states) == wanted for state, wanted in states.items())


def _describe(states):
    if not states:
        return ""
    return "(" + ", ".join(("" if wanted else "not ") + state for state, wanted in states.items()) + ") "
