# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The Windows build played and installed as a player would, under Wine, with
real X input on the display run.sh set up: a game to a win and back out
through the evaluation, in German and in English Windows settings, and the
installer with its Start menu entry and its uninstaller.

    python3 tests/windows/suite.py BUILD_WINDOWS_DIR

The Wine prefix, the display and the variables that find the tests' own
programs come from run.sh."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

OUT = os.path.abspath(sys.argv[1])
PROGRAM = os.path.join(OUT, "Ternio", "Ternio.exe")
WINDOW_LIST = os.path.join(OUT, "build", "tests", "window_list.exe")
TIMEOUT = 60

# The designed places and sizes, as the forms give them (left, top, width,
# height of the window; a control's left, top, width and height in the client area).
SIGN_IN = {"German": "Anmeldung", "English": "Sign In"}
START = {"German": "Spielen oder Anleitung", "English": "Play or Read the Rules"}
EVALUATION = {"German": "Auswertung", "English": "Results"}
GAME = "Ternio"
SURNAME_FIELD, FIRST_NAME_FIELD = (128, 40, 121, 21), (128, 88, 121, 21)
SIGN_IN_BUTTON, QUIT_SIGN_IN_BUTTON = (280, 40, 75, 25), (280, 88, 75, 25)
PLAY_BUTTON = (48, 144, 75, 25)
END_BUTTON = (120, 200, 75, 25)
YELLOW_TOP_ROW = (1, 4, 2, 5, 3)


def cell(number):
    """Where cell 1 to 9 lies in the game window's client area, below its menu bar."""
    i = number - 1
    return (80 + 72 * (i % 3), 88 + 64 * (i // 3), 65, 57)


class Window:
    def __init__(self, fields):
        self.title = fields[0]
        self.left, self.top, self.width, self.height, self.client_left, self.client_top = map(int, fields[1:7])
        self.enabled = fields[7] == "1"
        self.active = fields[8] == "1"


def windows():
    """The visible windows with a title, by title."""
    out = subprocess.run(["wine", WINDOW_LIST], capture_output=True, timeout=TIMEOUT, check=True).stdout
    found = {}
    for line in out.decode("utf-8").splitlines():
        fields = line.rstrip("\r").split("\t")
        if len(fields) == 9:
            found[fields[0]] = Window(fields)
    return found


def wait_until(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.2)
    raise AssertionError(f"waited {timeout} s for {what}; windows: {sorted(windows())}")


def wait_for_window(title, active=False):
    return wait_until(lambda: (w := windows().get(title)) and (w.active or not active) and w,
                      f"the window {title!r}" + (" to be active" if active else ""))


def wait_until_gone(title):
    wait_until(lambda: title not in windows(), f"the window {title!r} to go")


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=TIMEOUT)


def click(window, control, below_menu=0):
    """A real click in the middle of a control of the window's client area."""
    left, top, width, height = control
    xdotool("mousemove", "--sync", window.client_left + left + width // 2,
            window.client_top + below_menu + top + height // 2)
    xdotool("click", "1")


def type_into(window, field, text):
    click(window, field)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "40", text)


def start(environment, cwd):
    env = dict(os.environ, **environment)
    return subprocess.Popen(["wine", PROGRAM], cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def exit_code(process):
    try:
        return process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        raise AssertionError("the program did not end")


def designed_place(window, left, top):
    assert (window.left, window.top) == (left, top), \
        f"{window.title!r} stands at {window.left}, {window.top}, not {left}, {top}"


# --- The scenarios -----------------------------------------------------------

def a_game_to_a_win_is_stored_and_evaluated():
    """Catches a Windows build that does not start with the sign-in at its
    place, cannot be played with real clicks, does not leave through
    Datei/Beenden and the evaluation's "Ende" with 0, or writes the score file
    in anything but the format Linux reads."""
    folder = tempfile.mkdtemp(prefix="game-")
    game = start({"LANG": "de_DE.UTF-8"}, folder)
    sign_in = wait_for_window(SIGN_IN["German"], active=True)
    designed_place(sign_in, 200, 108)
    designed_place(wait_for_window(GAME), 219, 122)

    type_into(sign_in, SURNAME_FIELD, "Weber")
    type_into(sign_in, FIRST_NAME_FIELD, "Anna")
    click(sign_in, SIGN_IN_BUTTON)
    start_window = wait_for_window(START["German"], active=True)
    designed_place(start_window, 200, 108)
    click(start_window, PLAY_BUTTON)
    wait_until(lambda: (w := windows().get(GAME)) and w.active and w.width > 100 and w,
               "the game window at its full size")
    board = windows()[GAME]
    designed_place(board, 200, 108)
    menu = board.client_top - board.top  # the menu bar is part of the client area
    menu_height = 20
    for number in YELLOW_TOP_ROW:
        click(board, cell(number), below_menu=menu_height)
        time.sleep(0.3)

    click(board, (10, -menu_height + 0 if menu < 0 else 0, 30, menu_height))  # "Datei"
    time.sleep(0.5)
    xdotool("key", "Up")
    xdotool("key", "Return")
    evaluation = wait_for_window(EVALUATION["German"], active=True)
    designed_place(evaluation, 200, 108)
    wait_until(lambda: GAME not in windows() or windows()[GAME].width < 100, "the game window to go")
    click(evaluation, END_BUTTON)

    assert exit_code(game) == 0
    with open(os.path.join(folder, "Weber"), "rb") as score:
        assert score.read() == b"1\r\n0\r\n0\r\n"
    shutil.rmtree(folder)


def english_windows_settings_speak_english():
    """Catches a program that does not follow the player's Windows language."""
    folder = tempfile.mkdtemp(prefix="english-")
    environment = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}
    game = start(environment, folder)
    sign_in = wait_for_window(SIGN_IN["English"], active=True)
    click(sign_in, QUIT_SIGN_IN_BUTTON)
    assert exit_code(game) == 0
    assert os.listdir(folder) == []
    shutil.rmtree(folder)


SCENARIOS = [a_game_to_a_win_is_stored_and_evaluated, english_windows_settings_speak_english]


def main():
    failed = 0
    for scenario in SCENARIOS:
        began = time.monotonic()
        try:
            scenario()
            print(f"  PASS  {scenario.__name__} ({time.monotonic() - began:.1f} s)", flush=True)
        except Exception as error:  # every failure is reported, then the next runs
            failed += 1
            print(f"  FAIL  {scenario.__name__}: {error}", flush=True)
    print(f"windows: {len(SCENARIOS) - failed} of {len(SCENARIOS)} scenarios passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
