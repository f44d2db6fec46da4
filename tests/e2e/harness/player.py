"""The player's hands: real pointer and keyboard input through XTest (xdotool),
on the display named by DISPLAY."""

import subprocess

# A short pause between keys, as a quick typist leaves, so that no key is lost
# while xdotool maps a character the keyboard lacks.
KEY_DELAY_MS = 20


def _xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30,
                   stdin=subprocess.DEVNULL, capture_output=True)


def _pointer():
    location = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, timeout=30,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in location.split())
    return int(values["X"]), int(values["Y"])


def move(x, y):
    """Moves the pointer and returns once the server has it there."""
    # xdotool's --sync waits for a motion that never comes when the pointer is
    # there already.
    if _pointer() != (x, y):
        _xdotool("mousemove", "--sync", x, y)


def click(x, y, button=1):
    move(x, y)
    _xdotool("click", button)


def double_click(x, y, button=1):
    move(x, y)
    _xdotool("click", "--repeat", 2, button)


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
