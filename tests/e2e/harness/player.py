# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The player's hands: real pointer and keyboard input through the X server's
XTest extension, on the display named by DISPLAY. The pointer is driven from
here directly, which is quick; the keyboard through xdotool, which knows how to
type any character, umlauts included, on the keyboard layout in use."""

import subprocess

from Xlib import XK, X
from Xlib import display as xdisplay
from Xlib.ext import xtest

# A short pause between keys, as a quick typist leaves, so that no key is lost
# while xdotool maps a character the keyboard lacks.
KEY_DELAY_MS = 20


def _xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30,
                   stdin=subprocess.DEVNULL, capture_output=True)


_display = None


def _connection():
    global _display
    if _display is None:
        _display = xdisplay.Display()
    return _display


def disconnect():
    global _display
    if _display is not None:
        _display.close()
        _display = None


def _fake(event, detail=0, x=0, y=0):
    """One input event, as a device would send it; returns once the server has
    handled it, so that what follows comes after it."""
    display = _connection()
    xtest.fake_input(display, event, detail, x=x, y=y)
    display.sync()


def move(x, y):
    """Moves the pointer and returns once the server has it there."""
    _fake(X.MotionNotify, x=x, y=y)


def press(button=1):
    _fake(X.ButtonPress, button)


def release(button=1):
    _fake(X.ButtonRelease, button)


def click(x, y, button=1):
    move(x, y)
    press(button)
    release(button)


def chord(*names):
    """Presses keys by their places on the keyboard, each held until the last
    is pressed: chord("KP_Subtract"), chord("Alt_L", "F4"). xdotool finds a key
    by its symbol on any level and holds what that level needs: on unstable's
    layouts, where the keypad's minus is also a Ctrl+Alt key, it held Alt with
    it, and a screen reader heard Alt+minus."""
    display = _connection()
    keycodes = [display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    assert all(keycodes), f"not every key of {names} is on this keyboard"
    for keycode in keycodes:
        _fake(X.KeyPress, keycode)
    for keycode in reversed(keycodes):
        _fake(X.KeyRelease, keycode)


def type_text(text):
    """Types text into whatever has the keyboard focus, umlauts included."""
    _xdotool("type", "--delay", KEY_DELAY_MS, "--", text)


def key(*keys):
    """Presses keys or combinations one after the other: key("ctrl+b"), key("Tab", "Return")."""
    _xdotool("key", "--delay", KEY_DELAY_MS, "--", *keys)


def park_pointer(width, height):
    """Moves the pointer into the screen's bottom right corner, where no window is,
    so that it raises no tooltip and hovers over nothing."""
    move(width - 1, height - 1)
