# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""A blind player with a real screen reader (Orca): what it says while the game
is played, where nothing has the focus that changes."""

from harness.road import (DRAW, DRAW_GAME, GAME, SIGN_IN, START, YELLOW_TOP_ROW, YELLOW_WINS,
                          cell, enter_game, result_line, type_into)
from harness.scenario import Skip, scenario
from harness.screen_reader import ScreenReader, missing_tools

MISSING = "Bitte alle Felder ausfüllen!"
SLASH = "Bitte kein / oder \\ im Nachnamen!"
NEW_GAME = "Neues Spiel. Alle Felder sind frei. Spieler 1 (Gelb) ist am Zug."
TURN = {"Gelb": "Spieler 2 (Grün) ist am Zug.", "Grün": "Spieler 1 (Gelb) ist am Zug."}


def hear(orca, text, since):
    """Waits until Orca says `text` after `since`, and checks that it did not
    first say "notification": Orca names the role of a notification that lies
    outside a status bar, a word a player would hear before every move."""
    heard = orca.wait_for(text, since)
    assert "notification." not in heard, f"Orca said {heard}"
    return heard


def press_cells(game, orca, cells, result):
    """Plays the cells through their accessible action, yellow first, as the
    screen reader does, and checks what it says after each: the cell and its
    colour, then whose turn it is or, after the last, the result line. Returns
    the mark taken before the last move."""
    colours = ("Gelb", "Grün")
    for move, number in enumerate(cells):
        colour = colours[move % 2]
        last = move == len(cells) - 1
        said = f"Feld {number} {colour}. " + (result if last else TURN[colour])
        mark = orca.mark()
        cell(game, number, enabled=True).act("Press")
        hear(orca, said, mark)
    return mark


def new_game(game, orca, since, command):
    """Starts a new game and checks that it is said, and that since the game's
    result nothing told whose turn it would be before it."""
    mark = orca.mark()
    command()
    hear(orca, NEW_GAME, mark)
    heard = orca.wait_for(NEW_GAME, since)
    turns = [utterance for utterance in heard if "am Zug" in utterance]
    assert turns == [heard[-1]], f"after the result Orca said {heard}"


@scenario(start=False)
def screen_reader_tells_moves_results_new_games_and_sign_in_messages(game):
    """Catches a game that a screen reader user cannot follow: a move, the turn
    passing, a win, a draw, a new game (by Ctrl+N and by the button) or a message
    of the sign-in window that Orca does not say, says in the wrong order, or
    follows a result with whose turn it would be."""
    if missing := missing_tools():
        raise Skip(f"{', '.join(missing)} not installed; scripts/ensure-deps.sh installs them")
    with ScreenReader(game.desktop) as orca:
        game.start()
        game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)

        # Each "Anmelden" that fails says why, also when the reason is the same.
        for message in (MISSING, MISSING):
            mark = orca.mark()
            game.control("push button", "Anmelden", window=SIGN_IN).click()
            hear(orca, message, mark)
        type_into(game, SIGN_IN, "Nachname", "Weber/")
        type_into(game, SIGN_IN, "Vorname", "Anna")
        mark = orca.mark()
        game.control("push button", "Anmelden", window=SIGN_IN).click()
        hear(orca, SLASH, mark)
        game.control("text", "Nachname", window=SIGN_IN).click()
        game.key("End", "BackSpace")
        game.control("text", "Nachname", window=SIGN_IN, where=lambda node: node.text == "Weber",
                     what="holding 'Weber'")
        game.control("push button", "Anmelden", window=SIGN_IN).click()
        game.wait_for_windows(START, GAME, active=START)
        enter_game(game)

        won = press_cells(game, orca, YELLOW_TOP_ROW, YELLOW_WINS)
        assert result_line(game) == YELLOW_WINS
        new_game(game, orca, won, lambda: game.key("ctrl+n"))

        drawn = press_cells(game, orca, DRAW_GAME, DRAW)
        assert result_line(game) == DRAW
        new_game(game, orca, drawn, lambda: game.control("push button", "Neu", window=GAME).click())
        # Nothing changed for the eyes: the game window alone is active, the result
        # line is empty again, and no window came or went.
        game.wait_for_windows(GAME, active=GAME)
        assert result_line(game) == ""
