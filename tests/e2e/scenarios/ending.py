# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The program ended from outside while a message box waits for an answer: the
end of the desktop session (SIGTERM), a closing terminal (SIGHUP) and Ctrl+C
(SIGINT), each with each box the program can show."""

import os
import signal

from harness.road import BOX, GAME, SIGN_IN, sign_in_and_play, type_into
from harness.scenario import scenario


def error_box_at_sign_in(game):
    """the error box of a score file that is no score file, at sign-in"""
    game.put_file("Müller", b"kein Spielstand\r\n")
    game.start()
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    type_into(game, SIGN_IN, "Nachname", "Müller")
    type_into(game, SIGN_IN, "Vorname", "Anna")
    game.control("push button", "Anmelden", window=SIGN_IN).click()


def save_question_when_leaving(game):
    """the question whether to leave without saving, when the score cannot be saved"""
    os.mkdir(os.path.join(game.workdir, "Müller"))  # no file can take its name
    game.start()
    sign_in_and_play(game, "Müller")
    game.key("ctrl+b")


def save_question_before_sign_in(game):
    """the same question, asked from the shrunk game window before anyone signed in"""
    game.start()
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    game.key("alt+Tab")
    game.wait_for_windows(SIGN_IN, GAME, active=GAME)
    game.key("ctrl+b")


BOXES = (error_box_at_sign_in, save_question_when_leaving, save_question_before_sign_in)
SIGNALS = (signal.SIGTERM, signal.SIGHUP, signal.SIGINT)


def ending_with(open_box, sig):
    def run(game):
        open_box(game)
        game.control("alert", window=BOX)
        before = game.files()
        game.end_session(sig)

        assert game.exit_code() == 0
        assert game.files() == before, "the program wrote on its way out"

    run.__name__ = f"{sig.name.lower()}_with_{open_box.__name__}_open_ends_at_once"
    run.__doc__ = (f"Catches a program that crashes, hangs or writes a file when {sig.name} "
                   f"comes while {open_box.__doc__} is open.")
    return run


for box in BOXES:
    for sig in SIGNALS:
        scenario(start=False)(ending_with(box, sig))
