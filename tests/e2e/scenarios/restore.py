# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Entering the game: wherever the player dragged the game window and however
large they made it, it comes back with its frame at the windows' common corner
and its full client area, whether it was showing or hidden before."""

import subprocess

from harness.scenario import scenario
from harness.wait import wait_until

SIGN_IN = "Anmeldung"
START = "Spielen oder Anleitung"
INSTRUCTIONS = "Spielanleitung"
GAME = "Ternio"

CORNER = (200, 108)
# The game's own area below the menu bar, as the form gives it.
CLIENT_AREA = (536, 329)


def _xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30,
                   stdin=subprocess.DEVNULL, capture_output=True)


def _drag(start, end, button=1, modifier=None):
    """Presses a button at `start`, moves the pointer to `end` in steps, as a hand
    does, and lets go there; with `modifier` held down throughout."""
    if modifier:
        _xdotool("keydown", modifier)
    try:
        _xdotool("mousemove", "--sync", *start)
        _xdotool("mousedown", button)
        (x0, y0), (x1, y1) = start, end
        for step in (1, 2, 3, 4):
            _xdotool("mousemove", "--sync", x0 + (x1 - x0) * step // 4, y0 + (y1 - y0) * step // 4)
        _xdotool("mouseup", button)
    finally:
        if modifier:
            _xdotool("keyup", modifier)


def _moved(game, title, away_from):
    return wait_until(lambda: (w := game.window(title)) and w.frame.position != away_from and w,
                      f"the window manager to move {title!r} away from {away_from}")


def move_by_title_bar(game, title, by):
    """Drags the window by its title bar, as a player moves it."""
    window = game.window(title)
    grab = title_bar(window)
    _drag(grab, (grab[0] + by[0], grab[1] + by[1]))
    return _moved(game, title, window.frame.position)


def move_with_alt(game, title, by):
    """Brings the window to the front with Alt+Tab and drags it with Alt held
    down, as a player moves one whose title bar is too small to take hold of
    (the shrunk game window, which hides behind the others)."""
    game.key("alt+Tab")
    wait_until(lambda: game.window(title).active, f"{title!r} to come to the front")
    window = game.window(title)
    grab = window.client.center
    _drag(grab, (grab[0] + by[0], grab[1] + by[1]), modifier="alt")
    return _moved(game, title, window.frame.position)


def resize_by_corner(game, title, by):
    """Drags the frame's bottom right corner, as a player resizes the window."""
    window = game.window(title)
    grab = (window.frame.right - 2, window.frame.bottom - 2)
    _drag(grab, (grab[0] + by[0], grab[1] + by[1]))
    return wait_until(lambda: (w := game.window(title)) and w.frame.size != window.frame.size and w,
                      f"the window manager to resize {title!r}")


def title_bar(window):
    return (window.frame.x + window.frame.width // 3, (window.frame.y + window.client.y) // 2)


def menu(game, *keys):
    """Opens the game window's "Hilfe" menu and picks an item with the keys; a
    click on the title bar first makes the game window the active one."""
    if not game.window(GAME).active:
        game.click(*title_bar(game.window(GAME)))
        wait_until(lambda: game.window(GAME).active, "the game window to become active")
    game.key("alt+h")
    game.control("menu item", "Spielanleitung", showing=True)
    game.key(*keys)


def sign_in(game):
    game.control("text", "Nachname").click()
    game.type("Muster")
    game.control("text", "Vorname").click()
    game.type("Max")
    game.control("push button", "Anmelden").click()


def assert_restored(game, others=()):
    """The game window shows whole, its frame at the common corner, beside `others`."""
    windows = game.wait_for_windows(GAME, *others)
    board = wait_until(lambda: (w := game.window(GAME)).frame.position == CORNER and w,
                       f"the game window's frame at {CORNER}",
                       observe=lambda: str(game.window(GAME)))
    area = max((child for child in game.accessible_window(GAME).children
                if child.role == "filler" and child.rect),
               key=lambda child: child.rect.width * child.rect.height)
    assert area.rect.size == CLIENT_AREA, f"the client area below the menu bar is {area.rect}"
    assert area.rect.x == board.client.x and area.rect.bottom == board.client.bottom
    return windows


@scenario
def restore_from_the_shown_shrunk_window_and_from_the_hidden_full_one(game):
    """Catches a restore that keeps where the player dragged the game window or how
    large they made it, or that puts the client area instead of the frame at the
    corner when the game window was hidden (instructions from the game, then
    "Zum Spiel")."""
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    sign_in(game)
    game.wait_for_windows(START, GAME)
    move_with_alt(game, GAME, (300, 250))
    game.control("push button", "Anleitung").click()
    game.wait_for_windows(INSTRUCTIONS, GAME)
    game.control("push button", "Zum Spiel").click()
    assert_restored(game)

    move_by_title_bar(game, GAME, (90, 70))
    resize_by_corner(game, GAME, (120, 100))
    menu(game, "Return")
    game.wait_for_windows(INSTRUCTIONS)
    game.control("push button", "Zum Spiel").click()
    assert_restored(game)


@scenario
def restore_through_the_shrunk_window_before_anyone_signed_in(game):
    """Catches a restore from the hidden shrunk game window (its instructions taken
    during the sign-in) that misplaces the frame or touches the sign-in window; a
    restore of the shown full window after a move and resize that keeps either;
    and a close box of the instructions that does not enter the game like
    "Zum Spiel"."""
    windows = game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    sign_in_frame = windows[SIGN_IN].frame
    move_with_alt(game, GAME, (400, 300))
    menu(game, "Return")
    game.wait_for_windows(SIGN_IN, INSTRUCTIONS)
    game.control("push button", "Zum Spiel").click()
    windows = assert_restored(game, others=[SIGN_IN])
    assert windows[SIGN_IN].frame == sign_in_frame, "the sign-in window stays where it was"

    # Out of the way of the sign-in window's fields, and smaller.
    move_by_title_bar(game, GAME, (250, 230))
    resize_by_corner(game, GAME, (-100, -80))
    sign_in(game)
    game.wait_for_windows(START, GAME)
    game.control("push button", "Spielen").click()
    assert_restored(game)

    menu(game, "Return")
    game.window(INSTRUCTIONS).close_box()
    assert_restored(game)
