# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The ways between the windows: back to the sign-in, into and out of the
instructions, and the information and support windows beside the game."""

from harness.road import (GAME, INFO, INSTRUCTIONS, SIGN_IN, START, SUPPORT, YELLOW,
                          YELLOW_LEFT_COLUMN, YELLOW_WINS, assert_game_window_restored, cell,
                          choose, panels, play, result_line, sign_in,
                          sign_in_and_play, wait_for_blink, wait_for_result)
from harness.scenario import scenario
from harness.wait import wait_until

# Where the information and support windows open: their frames' top left
# corners as their forms give them, and their own areas inside the frame the
# forms' bounds include.
INFO_PLACE = ((317, 169), (207, 222))
SUPPORT_PLACE = ((285, 246), (227, 107))


@scenario
def start_window_leads_back_to_sign_in(game):
    """Catches an "Ende" or a close box on the start window that ends the program, or
    does not bring back the sign-in window with the names as they were typed."""
    sign_in(game, "Weber", "Jana")
    game.control("push button", "Ende", window=START).click()
    game.wait_for_windows(SIGN_IN, GAME)
    assert [game.control("text", name, window=SIGN_IN).text for name in ("Nachname", "Vorname")] \
        == ["Weber", "Jana"]

    game.control("push button", "Anmelden", window=SIGN_IN).click()
    game.wait_for_windows(START, GAME, active=START)[START].close_box()
    game.wait_for_windows(SIGN_IN, GAME)

    assert game.running()
    assert game.files() == {}


@scenario
def instructions_lead_into_the_game_by_their_button(game):
    """Catches a "Zum Spiel" that does not lead into the game, a game window not put
    back where and as large as its form gives, or a trip to the instructions that loses
    the game in play."""
    sign_in(game)
    game.control("push button", "Anleitung", window=START).click()
    game.wait_for_windows(INSTRUCTIONS, GAME, active=INSTRUCTIONS)
    game.control("push button", "Zum Spiel", window=INSTRUCTIONS).click()
    game.wait_for_windows(GAME, active=GAME)
    assert_game_window_restored(game)

    play(game, 5)
    choose(game, "Hilfe", "Spielanleitung")
    game.wait_for_windows(INSTRUCTIONS, active=INSTRUCTIONS)
    game.control("push button", "Zum Spiel", window=INSTRUCTIONS).click()
    game.wait_for_windows(GAME, active=GAME)
    assert_game_window_restored(game)
    assert cell(game, 5).description == "Gelb"


@scenario
def instructions_lead_into_the_game_by_their_close_box(game):
    """Catches a close box on the instructions window that hides it without leading
    into the game, or a game window not put back where and as large as its form gives,
    whether the instructions came from the start window or from the status bar."""
    sign_in(game)
    game.control("push button", "Anleitung", window=START).click()
    game.wait_for_windows(INSTRUCTIONS, GAME, active=INSTRUCTIONS)[INSTRUCTIONS].close_box()
    game.wait_for_windows(GAME, active=GAME)
    assert_game_window_restored(game)

    game.control("label", "Spieler1 gewonnen:", window=GAME).click()  # a panel of the status bar
    game.wait_for_windows(INSTRUCTIONS, active=INSTRUCTIONS)[INSTRUCTIONS].close_box()
    game.wait_for_windows(GAME, active=GAME)
    assert_game_window_restored(game)


def clock_moves_on(game):
    shown = panels(game)[7]
    wait_until(lambda: panels(game)[7] != shown, f"the clock to move on from {shown!r}")


@scenario
def information_and_support_keep_the_game_waiting(game):
    """Catches an information or support window that leaves the game window usable
    while it shows, or unusable afterwards; that leads elsewhere than "Support" to
    the support window, the support window back to the information and that back
    to the game; or that stops the clock or the winning line's blinking meanwhile."""
    sign_in_and_play(game)
    play(game, *YELLOW_LEFT_COLUMN)
    wait_for_result(game, YELLOW_WINS)

    choose(game, "Hilfe", "Info")
    info = game.wait_for_windows(GAME, INFO, active=INFO)[INFO]
    game.accessible_window(GAME, enabled=False)
    game.control("push button", "Neu", window=GAME, enabled=False)
    clock_moves_on(game)
    wait_for_blink(game, (1, 4, 7), YELLOW, covered=[info.frame])

    game.control("push button", "Support", window=INFO).click()
    support = game.wait_for_windows(GAME, SUPPORT, active=SUPPORT)[SUPPORT]
    game.accessible_window(GAME, enabled=False)
    clock_moves_on(game)
    wait_for_blink(game, (1, 4, 7), YELLOW, covered=[support.frame])

    game.control("label", "support@example.org", window=SUPPORT).click()
    game.wait_for_windows(GAME, INFO, active=INFO)
    game.accessible_window(GAME, enabled=False)

    game.control("label", "Freeware", window=INFO).click()
    game.wait_for_windows(GAME, active=GAME)
    game.accessible_window(GAME, enabled=True, active=True)

    # The game takes the player's clicks again.
    game.control("push button", "Neu", window=GAME, enabled=True).click()
    wait_until(lambda: result_line(game) == "", "the new game's empty result line")
    assert cell(game, 1, enabled=True).description == "frei"


def click_the_greyed_game_window(game):
    """Clicks a bare spot of the disabled game window that no other window covers,
    as a player does who wants it back, and waits until the window manager has
    handled the click: its click-to-focus makes the game window the active one."""
    game.click_in_form(GAME, 500, 300)
    wait_until(lambda: game.window(GAME).active, "the game window to take the click",
               observe=game.describe_windows)


def assert_in_front_at_its_place(game, title, place):
    windows = game.windows()
    titles = [window.title for window in windows]
    assert titles[-1] == title, f"{title!r} is not in front: {game.describe_windows()}"
    window = windows[-1]
    assert (window.frame.position, window.client.size) == place, \
        f"{title!r} shows at {window}, not at {place}"


@scenario
def information_and_support_stay_in_front_of_the_greyed_game_window(game):
    """Catches an information or support window that a click on the disabled game
    window lets the game window cover, with its close box dead and nothing left to
    click but the task bar; or one that the window manager puts elsewhere than its
    form's place, the way back from the support window included."""
    sign_in_and_play(game)
    choose(game, "Hilfe", "Info")
    game.wait_for_windows(GAME, INFO, active=INFO)
    click_the_greyed_game_window(game)
    assert_in_front_at_its_place(game, INFO, INFO_PLACE)

    game.control("push button", "Support", window=INFO).click()
    game.wait_for_windows(GAME, SUPPORT, active=SUPPORT)
    click_the_greyed_game_window(game)
    assert_in_front_at_its_place(game, SUPPORT, SUPPORT_PLACE)

    game.control("label", "Ternio-Team", window=SUPPORT).click()
    game.wait_for_windows(GAME, INFO, active=INFO)
    click_the_greyed_game_window(game)
    assert_in_front_at_its_place(game, INFO, INFO_PLACE)

    game.control("label", "Freeware", window=INFO).click()
    game.wait_for_windows(GAME, active=GAME)
