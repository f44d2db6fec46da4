# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""A blind player with a real screen reader (Orca): what it says while the game
is played, where nothing has the focus that changes."""

from harness.road import (CELL, DRAW, DRAW_GAME, EVALUATION, GAME, INFO, INSTRUCTIONS, SIGN_IN,
                          START, SUPPORT, TURN_BUTTON, YELLOW_TOP_ROW, YELLOW_WINS, cell, choose, enter_game,
                          result_line, sign_in, type_into)
from harness.scenario import Skip, scenario
from harness.screen_reader import ScreenReader, missing_tools
from harness.wait import wait_until

MISSING = "Bitte alle Felder ausfüllen!"
SLASH = "Bitte kein / oder \\ im Nachnamen!"
NEW_GAME = "Neues Spiel. Alle Felder sind frei. Spieler 1 (Gelb) ist am Zug."
TURN = {"Gelb": "Spieler 2 (Grün) ist am Zug.", "Grün": "Spieler 1 (Gelb) ist am Zug."}
OVER = "Das Spiel ist aus. "
# One won game for yellow and one draw, as the scenario plays them.
FIGURES = ("Spieler1 gewonnen: 1 50 %. Spieler2 gewonnen: 0 0 %. Unentschieden: 1 50 %. "
           "Anzahl der Spiele: 2 100 %.")

RULES = ("Willkommen bei Ternio. Hier ist nun die Spielanleitung für alle, die das Spiel nicht "
         "kennen: Ternio ist ein Spiel für zwei Spieler, jeder Spieler hat eine Farbe (Spieler 1 "
         "gelb; Spieler 2 grün). Ternio wird auf einem 3x3 großem Feld gespielt. Das Ziel ist es "
         "eine Reihe mit seiner Farbe zu belegen. Eine Reihe besteht immer aus drei Feldern, also "
         "muß jedes Feld dieser Reihe dieselbe Farbe haben. Jedes Feld kann nur eine Farbe "
         "haben!!! Als Reihe zählt entweder vertikal, horizontal oder diagonal. Also gibt es "
         "insgesamt 8 Kombinationen das Spiel zu gewinnen. Ich hoffe Sie haben alles verstanden, "
         "sonst probieren Sie es einfach aus.")
INFORMATION = ("Autor: Ternio-Team. Version: 1.3. Der Programmierer ist von jeglicher Haftung "
               "ausgeschloßen. Freeware.")
ADDRESSES = "Ternio-Team. support@example.org. ternio@example.org."


def hear(orca, text, since):
    """Waits until Orca says `text` after `since`, and checks that it did not
    first say "notification": Orca names the role of a notification that lies
    outside a status bar, a word a player would hear before every move."""
    heard = orca.wait_for(text, since)
    assert "notification." not in heard, f"Orca said {heard}"
    return heard


def press_cells(game, orca, cells, result, first="Gelb"):
    """Plays the cells through their accessible action, `first` first, as the
    screen reader does, and checks what it says after each: the cell and its
    colour, then whose turn it is or, after the last, the result line. Returns
    the mark taken before the last move."""
    colours = ("Gelb", "Grün") if first == "Gelb" else ("Grün", "Gelb")
    for move, number in enumerate(cells):
        colour = colours[move % 2]
        last = move == len(cells) - 1
        said = f"Feld {number} {colour}. " + (result if last else TURN[colour])
        mark = orca.mark()
        cell(game, number, enabled=True).act("Press")
        hear(orca, said, mark)
        # The tree, and so flat review, reads whose the cell is now.
        game.control(CELL, f"Feld {number}, {colour}", window=GAME)
    return mark


def press_locked(game, orca, number, said):
    """Presses a cell that takes no move and checks that Orca says why."""
    mark = orca.mark()
    cell(game, number, enabled=False).act("Press")
    return hear(orca, said, mark)


def label_texts(game, title):
    """The names of every label of a window, as a tool that reads them finds them."""
    return [node.name for node in game.accessible_window(title).walk()
            if node.role == "label" and node.name]


def enter_game_heard(game, orca):
    """Starts the program, signs in and enters the game; then, as a blind player
    does, waits until Orca has presented the game window: its turn button has
    the focus."""
    game.start()
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    sign_in(game, "Weber")
    mark = orca.mark()
    enter_game(game)
    orca.wait_for(("selected radio button", "Spieler 1 (Gelb) selected radio button"), mark)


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
    follows a result with whose turn it would be; a Tab into a field that is not
    heard, or a field Shift+Tab returns to read short; Enter that does not press the
    focused "Anmelden"; a message left twice among the window's labels; a cell
    whose name does not say whose it is; a press on a taken cell or a finished
    game that is silent; and an evaluation whose figures are not said as it
    opens."""
    if missing := missing_tools():
        raise Skip(f"{', '.join(missing)} not installed; scripts/ensure-deps.sh installs them")
    with ScreenReader(game.desktop) as orca:
        started = orca.mark()
        game.start()
        game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)

        # Each "Anmelden" that fails says why, also when the reason is the same;
        # Enter presses it as a click does.
        # Every Tab is heard, the first of a fresh start too, once Orca has
        # presented the window it opened in.
        orca.wait_for("Nachname text", started)
        for target in ("Vorname text", ("Anmelden push button", "Anmelden button")):
            mark = orca.mark()
            game.key("Tab")
            orca.wait_for(target, mark)
        game.control("push button", "Anmelden", window=SIGN_IN, focused=True)
        mark = orca.mark()
        game.key("Return")
        hear(orca, MISSING, mark)
        # Once said, the message is left in the window's labels once: its own.
        wait_until(lambda: label_texts(game, SIGN_IN).count(MISSING) == 1,
                   "the sign-in window's labels to hold the message once", timeout=20,
                   observe=lambda: repr(label_texts(game, SIGN_IN)))
        mark = orca.mark()
        game.control("push button", "Anmelden", window=SIGN_IN).click()
        hear(orca, MISSING, mark)
        type_into(game, SIGN_IN, "Nachname", "Weber/")
        type_into(game, SIGN_IN, "Vorname", "Anna")
        mark = orca.mark()
        game.control("push button", "Anmelden", window=SIGN_IN).click()
        hear(orca, SLASH, mark)
        # Shift+Tab returns to each field, read whole: the slash the message is
        # about included.
        for field, text in (("Vorname", "Anna"), ("Nachname", "Weber/")):
            mark = orca.mark()
            game.key("shift+Tab")
            game.control("text", field, window=SIGN_IN, focused=True)
            orca.wait_for(f"{text} selected", mark)
        game.control("text", "Nachname", window=SIGN_IN).click()
        game.key("End", "BackSpace")
        game.control("text", "Nachname", window=SIGN_IN, where=lambda node: node.text == "Weber",
                     what="holding 'Weber'")
        game.control("push button", "Anmelden", window=SIGN_IN).click()
        game.wait_for_windows(START, GAME, active=START)
        enter_game(game)

        press_cells(game, orca, YELLOW_TOP_ROW[:2], TURN["Grün"])
        # Cell 1 was not the last move: a press on it is no press arriving again.
        press_locked(game, orca, 1, "Feld 1 gehört schon Gelb. Spieler 1 (Gelb) ist am Zug.")
        # Flat review reads the board's top row, the line above the focused turn
        # button: whose each cell is.
        mark = orca.mark()
        game.chord("KP_Home")
        orca.wait_for("Feld 1, Gelb Feld 2, frei Feld 3, frei", mark)
        mark = orca.mark()
        game.chord("KP_Subtract")
        orca.wait_for("Leaving flat review", mark)
        won = press_cells(game, orca, YELLOW_TOP_ROW[2:], YELLOW_WINS)
        assert result_line(game) == YELLOW_WINS
        press_locked(game, orca, 6, OVER + YELLOW_WINS)
        new_game(game, orca, won, lambda: game.key("ctrl+n"))

        drawn = press_cells(game, orca, DRAW_GAME, DRAW)
        assert result_line(game) == DRAW
        new_game(game, orca, drawn, lambda: game.control("push button", "Neu", window=GAME).click())
        # Nothing changed for the eyes: the game window alone is active, the result
        # line is empty again, and no window came or went.
        game.wait_for_windows(GAME, active=GAME)
        assert result_line(game) == ""

        # Leaving: the evaluation opens with the focus on "Ende", which ends the
        # program, and its figures are said before anything presses it.
        mark = orca.mark()
        game.key("ctrl+b")
        game.wait_for_windows(EVALUATION, active=EVALUATION)
        hear(orca, FIGURES, mark)


@scenario(start=False)
def screen_reader_hears_each_window_that_opens_and_the_keyboard_closes_it(game):
    """Catches an instructions, information or support window whose text Orca
    does not say as it opens, a window that Escape or the window manager's
    close key cannot close (the support window has nothing to take the focus),
    and Enter that does not press the focused "Support" or "Zum Spiel"."""
    if missing := missing_tools():
        raise Skip(f"{', '.join(missing)} not installed; scripts/ensure-deps.sh installs them")
    with ScreenReader(game.desktop) as orca:
        enter_game_heard(game, orca)

        mark = orca.mark()
        choose(game, "Hilfe", "Info")
        game.wait_for_windows(GAME, INFO, active=INFO)
        hear(orca, INFORMATION, mark)
        game.control("push button", "Support", window=INFO, focused=True)
        mark = orca.mark()
        game.key("Return")
        game.wait_for_windows(GAME, SUPPORT, active=SUPPORT)
        hear(orca, ADDRESSES, mark)
        # Escape, as the close box: here it leads back to the information.
        mark = orca.mark()
        game.key("Escape")
        game.wait_for_windows(GAME, INFO, active=INFO)
        hear(orca, INFORMATION, mark)
        # The window manager's close key, as for every window. Pressed by its
        # keys' places: xdotool's "alt+F4" came to nothing on unstable after
        # the suite's earlier scenarios.
        game.chord("Alt_L", "F4")
        game.wait_for_windows(GAME, active=GAME)
        mark = orca.mark()
        choose(game, "Hilfe", "Info")
        game.wait_for_windows(GAME, INFO, active=INFO)
        hear(orca, INFORMATION, mark)
        game.key("Escape")
        game.wait_for_windows(GAME, active=GAME)

        mark = orca.mark()
        choose(game, "Hilfe", "Spielanleitung")
        game.wait_for_windows(INSTRUCTIONS, active=INSTRUCTIONS)
        hear(orca, RULES, mark)
        game.control("push button", "Zum Spiel", window=INSTRUCTIONS, focused=True)
        game.key("Return")
        game.wait_for_windows(GAME, active=GAME)
        choose(game, "Hilfe", "Spielanleitung")
        game.wait_for_windows(INSTRUCTIONS, active=INSTRUCTIONS)
        game.key("Escape")
        game.wait_for_windows(GAME, active=GAME)



def walk(game, orca, here, there):
    """Moves the focus from cell `here` to cell `there` by the arrow keys, and
    waits until Orca has said where it arrived."""
    row, column = divmod(here - 1, 3)
    to_row, to_column = divmod(there - 1, 3)
    keys = (["Down"] * (to_row - row) + ["Up"] * (row - to_row)
            + ["Right"] * (to_column - column) + ["Left"] * (column - to_column))
    mark = orca.mark()
    for key in keys:
        game.key(key)
    if keys:
        orca.wait_for((f"Feld {there}, frei push button", f"Feld {there}, frei button"), mark)
    return there


def play_by_keys(game, orca, cells, result, here, press):
    """Plays `cells` from the focused cell `here` by the arrows and `press`,
    yellow first, and checks that Orca says each move and then whose turn it is
    or, after the last, the result; and that it says no refusal, whatever
    presses a click of its own sends. Returns the cell the focus is on."""
    for move, number in enumerate(cells):
        colour = ("Gelb", "Grün")[move % 2]
        said = f"Feld {number} {colour}. " + (result if move == len(cells) - 1 else TURN[colour])
        here = walk(game, orca, here, number)
        mark = orca.mark()
        press()
        heard = hear(orca, said, mark)
        assert not [utterance for utterance in heard if "gehört schon" in utterance or OVER in utterance
                    or utterance.startswith("Neu")], f"Orca said {heard}"
    return here


@scenario(start=False)
def blind_player_plays_with_the_keys_every_screen_reader_user_knows(game):
    """Catches a board that Tab does not reach while the desktop says its
    screen reader runs, arrows that do not move among the cells, Space or
    Orca's emulated click (KP_Divide) that does not play the focused cell, a
    move heard as refused, a result heard after "Neu", the second turn button
    out of the arrows' reach, and the board left on the keys once the desktop
    says its screen reader stopped."""
    if missing := missing_tools():
        raise Skip(f"{', '.join(missing)} not installed; scripts/ensure-deps.sh installs them")
    with ScreenReader(game.desktop) as orca:
        enter_game_heard(game, orca)

        # The arrows move through the turn buttons as through any radio group.
        for key, name in (("Down", "Spieler 2 (Grün)"), ("Up", "Spieler 1 (Gelb)")):
            game.key(key)
            game.control(TURN_BUTTON, name, window=GAME, focused=True)

        # Tab leads to the board, at its first cell; a win by Space.
        mark = orca.mark()
        game.key("Tab")
        orca.wait_for(("Feld 1, frei push button", "Feld 1, frei button"), mark)
        here = play_by_keys(game, orca, YELLOW_TOP_ROW, YELLOW_WINS, 1, lambda: game.key("space"))
        assert result_line(game) == YELLOW_WINS
        new_game(game, orca, orca.mark(), lambda: game.key("ctrl+n"))

        # A draw by Orca's own click on the focused cell, nine times, and a
        # tenth on the free cell it leaves the focus on in the next game.
        here = play_by_keys(game, orca, DRAW_GAME, DRAW, here, lambda: game.chord("KP_Divide"))
        assert result_line(game) == DRAW
        new_game(game, orca, orca.mark(), lambda: game.key("ctrl+n"))
        play_by_keys(game, orca, [here], TURN["Gelb"], here, lambda: game.chord("KP_Divide"))

        # Once the desktop says its screen reader stopped, Tab leaves the board out.
        new_game(game, orca, orca.mark(), lambda: game.key("ctrl+n"))
        game.desktop.say_screen_reader_runs(False)
        game.control(TURN_BUTTON, "Spieler 1 (Gelb)", window=GAME, focused=True)
        for name in ("Neu", "Spieler 1 (Gelb)", "Neu"):
            game.key("Tab")
            game.control(("push button", "radio button", "check box"), name, window=GAME, focused=True)
