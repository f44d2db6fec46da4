# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Ending a run other than by the evaluation window: the end of the session in the
middle of a game, and leaving when the score file cannot be written."""

from harness.road import (BOX, EVALUATION, GAME, SIGN_IN, START, YELLOW_TOP_ROW, YELLOW_WINS,
                          box_text, enter_game, panels, play, sign_in, sign_in_and_play,
                          support_tool, wait_for_result)
from harness.scenario import Skip, scenario

QUESTION = "Das Spiel ohne Speichern beenden?"


@scenario
def end_of_session_in_a_game_ends_at_once_without_saving(game):
    """Catches a program that, asked to end in the middle of a game, asks first,
    saves the score, shows the evaluation, or ends with a failure code."""
    sign_in_and_play(game)
    play(game, 5, 1)
    game.end_session()

    assert game.exit_code() == 0
    assert game.files() == {}


@scenario
def leaving_before_anyone_signed_in_offers_to_go_on(game):
    """Catches a leaving from the shrunk game window before any sign-in that writes a
    file without a name, shows no message or another one, gives no way out, or
    does not go on after "Nein"."""
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    game.key("alt+Tab")  # the window manager's switch to the other window
    game.wait_for_windows(SIGN_IN, GAME, active=GAME)
    game.key("ctrl+b")

    game.wait_for_windows(SIGN_IN, GAME, BOX)
    assert box_text(game) == (f"Datei  kann nicht erstellt werden.\n\n{QUESTION}", ["Ja", "Nein"])
    game.control("push button", "Nein", window=BOX).click()
    game.wait_for_windows(SIGN_IN, GAME)

    # The program goes on, and nothing was written.
    sign_in(game)
    assert game.files() == {}


# What the game wrote after one win under a surname that held five.
OLD_SCORE = b"5\r\n0\r\n0\r\n"
MAY_NOT_MOUNT = 77


@scenario(start=False)
def full_disk_keeps_the_old_score_file(game):
    """Catches a save onto a full disk that tears or empties the old score file,
    leaves a stray file, or reports anything but the write error with the way out."""
    game.put_file("Müller", OLD_SCORE)
    game.start(wrapper=[support_tool(game, "tiny_disk"), game.workdir, "0"])
    status = game.wait_for_start()
    if status == MAY_NOT_MOUNT:
        raise Skip("no tiny disk: this system does not let the suite mount a tmpfs "
                   f"({game.stderr().strip()})")
    assert status is None, f"tiny_disk ended with {status} before the game started: {game.stderr()}"

    sign_in_and_play(game, "Müller")
    assert panels(game)[1] == "5"
    play(game, *YELLOW_TOP_ROW)
    wait_for_result(game, YELLOW_WINS)
    game.key("ctrl+b")

    game.wait_for_windows(GAME, BOX)
    assert box_text(game) == (f"Stream-Write-Fehler.\n\n{QUESTION}", ["Ja", "Nein"])
    game.control("push button", "Nein", window=BOX).click()
    game.wait_for_windows(GAME)
    assert panels(game)[1] == "6"

    game.end_session()
    assert game.exit_code() == 0
    assert game.files() == {"Müller": OLD_SCORE}


@scenario(start=False)
def a_new_surname_after_going_back_starts_from_nothing(game):
    """Catches a sign-in under a surname without a score file, after going back
    from the start window, that keeps the score the surname before it loaded, so
    that leaving writes that player's wins under the new name."""
    game.put_file("Schmidt", b"5\r\n3\r\n2\r\n")
    game.start()
    sign_in(game, "Schmidt")
    game.control("push button", "Ende", window=START).click()
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    sign_in(game, "Neumann")
    enter_game(game)
    assert panels(game)[1:6:2] == ["0", "0", "0"]
    play(game, *YELLOW_TOP_ROW)
    wait_for_result(game, YELLOW_WINS)
    game.key("ctrl+b")

    game.wait_for_windows(EVALUATION, active=EVALUATION)
    assert game.files() == {"Neumann": b"1\r\n0\r\n0\r\n", "Schmidt": b"5\r\n3\r\n2\r\n"}
