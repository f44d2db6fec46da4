# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The Windows build installed and played as a player would, under Wine on
Wine's own desktop, with real X input: the installer run silently, a game of
the installed program to a win and out through the evaluation, in German and
in English Windows settings, the Start menu entry, and the uninstaller.

    python3 tests/windows/suite.py BUILD_WINDOWS_DIR

run.sh sets up the display and a fresh Wine prefix (WINEPREFIX) with Wine's
own desktop; the scenarios run in order, each on what the one before left."""

import getpass
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

OUT = os.path.abspath(sys.argv[1])
PREFIX = os.environ["WINEPREFIX"]
USER = os.path.join(PREFIX, "drive_c", "users", getpass.getuser())
INSTALLED = os.path.join(USER, "AppData", "Local", "Programs", "Ternio")
PROGRAM = os.path.join(INSTALLED, "Ternio.exe")
MENU_ENTRY = os.path.join(USER, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs", "Ternio.lnk")
MENU_SCORES = os.path.join(USER, "AppData", "Roaming", "Ternio")
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternio"
WINDOW_LIST = os.path.join(OUT, "build", "window_list.exe")
TIMEOUT = 60

SIGN_IN = {"German": "Anmeldung", "English": "Sign In"}
START = "Spielen oder Anleitung"
EVALUATION = "Auswertung"
GAME = "Ternio"
GERMAN = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
ENGLISH = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}

# Where the controls lie in their window's client area, as the forms put them
# (left, top, width, height); the game window's lie below its menu bar.
SURNAME_FIELD, FIRST_NAME_FIELD = (128, 40, 121, 21), (128, 88, 121, 21)
SIGN_IN_BUTTON, QUIT_BUTTON = (280, 40, 75, 25), (280, 88, 75, 25)
PLAY_BUTTON = (48, 144, 75, 25)
END_BUTTON = (120, 200, 75, 25)
MENU_BAR_HEIGHT = 19
FILE_MENU = (4, 0, 36, MENU_BAR_HEIGHT)
YELLOW_TOP_ROW = (1, 4, 2, 5, 3)


def cell(number):
    """Cell 1 to 9 of the board."""
    i = number - 1
    return (80 + 72 * (i % 3), MENU_BAR_HEIGHT + 88 + 64 * (i // 3), 65, 57)


class Window:
    def __init__(self, fields):
        self.title = fields[0]
        self.left, self.top, self.width, self.height, self.client_left, self.client_top = map(int, fields[1:7])
        self.enabled = fields[7] == "1"
        self.active = fields[8] == "1"


def windows():
    """The visible windows with a title, by title, and the resize border that
    Windows keeps invisible and Wine draws."""
    out = subprocess.run(["wine", WINDOW_LIST], capture_output=True, timeout=TIMEOUT, check=True).stdout.decode()
    found, border = {}, 0
    for line in out.splitlines():
        fields = line.rstrip("\r").split("\t")
        if fields[0] == "border":
            border = int(fields[1])
        elif len(fields) == 9:
            found[fields[0]] = Window(fields)
    return found, border


def wait_until(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.2)
    raise AssertionError(f"waited {timeout} s for {what}; windows: {sorted(windows()[0])}")


def wait_for_window(title, active=False, where=lambda window: True):
    def found():
        window = windows()[0].get(title)
        return window if window and (window.active or not active) and where(window) else None
    return wait_until(found, f"the window {title!r}" + (" to be active" if active else ""))


def at_its_place(window, left, top):
    """Qt places a window's visible frame at the place its form gives, leaving out
    the border Windows keeps invisible at its sides; Wine draws that border."""
    border = windows()[1]
    assert (window.left + border, window.top) == (left, top), \
        f"{window.title!r} stands at {window.left}, {window.top} (border {border}), not at {left}, {top}"


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=TIMEOUT)


def click(window, control):
    """A real click in the middle of a control of the window's client area."""
    left, top, width, height = control
    xdotool("mousemove", "--sync", window.client_left + left + width // 2, window.client_top + top + height // 2)
    xdotool("click", "1")


def type_into(window, field, text):
    click(window, field)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "40", text)


def start(command, cwd, **env):
    return subprocess.Popen(["wine", *command], cwd=cwd, env=dict(os.environ, **env),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def exit_code(process):
    try:
        return process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        raise AssertionError("the program did not end") from None


def sign_in_and_enter_the_game(surname):
    sign_in = wait_for_window(SIGN_IN["German"], active=True)
    type_into(sign_in, SURNAME_FIELD, surname)
    type_into(sign_in, FIRST_NAME_FIELD, "Anna")
    click(sign_in, SIGN_IN_BUTTON)
    start_window = wait_for_window(START, active=True)
    click(start_window, PLAY_BUTTON)
    return start_window, wait_for_window(GAME, active=True, where=lambda window: window.width > 200)


def leave_through_the_evaluation(board):
    """Datei/Beenden, then the evaluation's "Ende"."""
    click(board, FILE_MENU)
    time.sleep(0.5)
    xdotool("key", "Up")
    xdotool("key", "Return")
    evaluation = wait_for_window(EVALUATION, active=True)
    click(evaluation, END_BUTTON)
    return evaluation


# --- The scenarios -----------------------------------------------------------

def the_installer_installs_for_the_player_alone():
    """Catches an installer that needs more than /S, puts the program anywhere
    but the player's own programs folder, or adds no Start menu entry or no
    entry in the list of installed apps; and a program without the icon and
    the version record that Explorer shows."""
    setup = glob.glob(os.path.join(OUT, "Ternio-*-setup.exe"))[0]
    version = os.path.basename(setup).split("-")[1]
    subprocess.run(["wine", setup, "/S"], check=True, timeout=TIMEOUT * 3)
    staged = sorted(os.path.relpath(os.path.join(d, f), os.path.join(OUT, "Ternio"))
                    for d, _, files in os.walk(os.path.join(OUT, "Ternio")) for f in files)
    got = sorted(os.path.relpath(os.path.join(d, f), INSTALLED) for d, _, files in os.walk(INSTALLED) for f in files)
    assert got == sorted(staged + ["Uninstall.exe"]), f"installed: {got}"
    assert os.path.isfile(MENU_ENTRY), "no Start menu entry"
    entry = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion"],
                           capture_output=True, timeout=TIMEOUT).stdout
    assert version.encode() in entry, f"no entry in the installed apps: {entry!r}"
    resources = subprocess.run(["x86_64-w64-mingw32-windres", "-i", PROGRAM, "-O", "rc"], capture_output=True,
                               check=True, timeout=TIMEOUT).stdout.decode("latin-1")
    for line in ('"MAINICON" 14 /* RT_GROUP_ICON */', "FILEVERSION 1, 0, 1, 0", '"FileVersion", "1.0.1.0"',
                 '"FileDescription", "Spiel"', '"ProductVersion", "1.0.0.0"', '"Translation", 0x407, 1252'):
        assert line in resources, f"the program's resources lack {line}"


def a_game_to_a_win_is_stored_and_evaluated():
    """Catches an installed program that does not start with the sign-in at its
    place, cannot be played with real clicks, does not count a win or read the
    stored score, does not leave through Datei/Beenden and the evaluation's
    "Ende" with 0, or writes the score file in anything but the bytes Linux
    writes and reads."""
    folder = tempfile.mkdtemp(prefix="game-")
    # Two wins for yellow, three for green, four draws, as Linux writes them.
    with open(os.path.join(folder, "Weber"), "wb") as score:
        score.write(b"2\r\n3\r\n4\r\n")
    game = start([PROGRAM], folder, **GERMAN)
    at_its_place(wait_for_window(SIGN_IN["German"], active=True), 200, 108)
    at_its_place(wait_for_window(GAME), 219, 122)

    start_window, board = sign_in_and_enter_the_game("Weber")
    at_its_place(start_window, 200, 108)
    at_its_place(board, 200, 108)
    for number in YELLOW_TOP_ROW:
        click(board, cell(number))
        time.sleep(0.3)
    at_its_place(leave_through_the_evaluation(board), 200, 108)

    assert exit_code(game) == 0
    with open(os.path.join(folder, "Weber"), "rb") as score:
        assert score.read() == b"3\r\n3\r\n4\r\n"
    assert os.listdir(folder) == ["Weber"]
    shutil.rmtree(folder)


def english_windows_settings_speak_english():
    """Catches a program that does not follow the player's Windows language."""
    folder = tempfile.mkdtemp(prefix="english-")
    game = start([PROGRAM], folder, **ENGLISH)
    click(wait_for_window(SIGN_IN["English"], active=True), QUIT_BUTTON)
    assert exit_code(game) == 0
    assert os.listdir(folder) == []
    shutil.rmtree(folder)


def the_menu_entry_keeps_the_scores_and_the_uninstaller_leaves_them():
    """Catches a Start menu entry that does not start the game in a folder of
    the player's for the score files, and an uninstaller that leaves a program
    file, the menu entry or the installed apps' entry, or takes a score file."""
    game = start(["start", "/unix", MENU_ENTRY], PREFIX, **GERMAN)
    _, board = sign_in_and_enter_the_game("Weber")
    leave_through_the_evaluation(board)
    wait_until(lambda: GAME not in windows()[0] and EVALUATION not in windows()[0], "the game to end")
    exit_code(game)
    assert os.path.isfile(os.path.join(MENU_SCORES, "Weber")), "no score file where the menu entry starts the game"
    # A player who started the program from its own folder keeps that score too.
    with open(os.path.join(INSTALLED, "Müller"), "wb") as score:
        score.write(b"1\r\n0\r\n0\r\n")

    subprocess.run(["wine", os.path.join(INSTALLED, "Uninstall.exe"), "/S"], check=True, timeout=TIMEOUT)
    # The uninstaller runs on as a copy of itself and removes the original
    # last of all it removes.
    wait_until(lambda: not os.path.exists(os.path.join(INSTALLED, "Uninstall.exe")), "the uninstaller to end")
    assert os.listdir(INSTALLED) == ["Müller"], f"left behind: {os.listdir(INSTALLED)}"
    assert not os.path.exists(MENU_ENTRY), "the Start menu entry stayed"
    assert os.path.isfile(os.path.join(MENU_SCORES, "Weber")), "the uninstaller took a score file"
    gone = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY], capture_output=True, timeout=TIMEOUT)
    assert gone.returncode != 0, "the entry in the installed apps stayed"


SCENARIOS = [the_installer_installs_for_the_player_alone, a_game_to_a_win_is_stored_and_evaluated,
             english_windows_settings_speak_english, the_menu_entry_keeps_the_scores_and_the_uninstaller_leaves_them]


def main():
    failed = 0
    for scenario in SCENARIOS:
        began = time.monotonic()
        try:
            scenario()
            print(f"  PASS  {scenario.__name__} ({time.monotonic() - began:.1f} s)", flush=True)
        except Exception as error:  # every failure is reported, then the next scenario runs
            failed += 1
            print(f"  FAIL  {scenario.__name__}: {error}", flush=True)
            if shutil.which("import"):
                subprocess.run(["import", "-window", "root", os.path.join(OUT, f"{scenario.__name__}.png")])
    print(f"windows: {len(SCENARIOS) - failed} of {len(SCENARIOS)} scenarios passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
