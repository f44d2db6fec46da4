# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Start-up, also from the desktop menu, and the ways to end the program before
anyone signs in."""

from harness.scenario import scenario
from harness.wait import wait_until

SIGN_IN = "Anmeldung"
GAME = "Ternio"


@scenario
def start_up_shows_sign_in_beside_shrunk_game_window(game):
    """Catches a start-up that shows a window too many or too few, leaves the sign-in
    window behind or inactive, or shows the game window unshrunk or elsewhere."""
    windows = game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    sign_in, board = windows[SIGN_IN], windows[GAME]

    assert sign_in.stacking > board.stacking, "the sign-in window is not in front"
    assert sign_in.frame.position == (200, 108), f"sign-in window's frame at {sign_in.frame}"
    assert board.frame.position == (219, 122), f"game window's frame at {board.frame}"
    # The program asks for 3 by 3; whatever frame the window manager adds, the
    # game's own area stays no larger than that.
    assert board.client.width <= 3 and board.client.height <= 3, \
        f"game window's client area is {board.client}"

    # Assistive technology reads the same: the sign-in window is the active one.
    game.accessible_window(SIGN_IN, active=True)


@scenario
def sign_in_close_box_ends_the_program(game):
    """Catches a close box on the sign-in window that hides it instead of ending the
    program, ends it with a failure code, or leaves a file behind."""
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)[SIGN_IN].close_box()

    assert game.exit_code() == 0
    assert game.files() == {}


@scenario
def end_of_session_ends_the_program_at_once(game):
    """Catches a program that ignores the end of the desktop session, asks a question
    first, ends with a failure code, or saves anything on its way out."""
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    game.end_session()

    assert game.exit_code() == 0
    assert game.files() == {}


# What a launcher hands the program it starts from the menu entry, whose
# StartupNotify=true asks the desktop for a busy cursor until the program is up.
STARTUP_ID = "ternio-e2e-start"


@scenario(start=False, env={"DESKTOP_STARTUP_ID": STARTUP_ID})
def start_from_the_menu_ends_the_busy_cursor(game):
    """Catches a start from the desktop menu that leaves the launcher's busy cursor
    turning after the sign-in window has come up: the program must send the
    startup-notification "remove" message for the id the launcher gave it."""
    with game.screen.startup_messages() as startup:
        game.start()
        game.wait_for_windows(SIGN_IN, GAME)
        wait_until(lambda: f"remove: ID={STARTUP_ID}" in startup.read(),
                   "the startup-notification message that ends the busy cursor",
                   observe=lambda: startup.messages)
