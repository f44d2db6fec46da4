# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Playing to a result and leaving: what the board, the status bar, the evaluation
window and the score file show, across two runs."""

from harness import player
from harness.road import (CELL, DRAW, DRAW_GAME, EVALUATION, GAME, GREEN, PLAYER_1, PLAYER_2,
                          TURN_BUTTON, WHITE, YELLOW, YELLOW_TOP_ROW, YELLOW_WINS, cell,
                          choose, enter_game, evaluation_rows, panels, play, sign_in,
                          sign_in_and_play, wait_for_blink, wait_for_panel, wait_for_result)
from harness.scenario import scenario
from harness.wait import wait_until


def leave_and_end(game, *rows):
    """From the evaluation window: checks its rows, then "Ende"."""
    game.wait_for_windows(EVALUATION, active=EVALUATION)
    assert evaluation_rows(game) == [list(row) for row in rows]
    game.control("push button", "Ende", window=EVALUATION).click()
    assert game.exit_code() == 0


@scenario
def win_is_shown_saved_and_counted_on_in_the_next_run(game):
    """Catches a win that is not shown or counted, a winning line that does not blink
    white and yellow on screen, a leaving through the menu that writes other bytes
    or shows other counts, an "Ende" that fails, and a next run under the same
    surname that does not show the stored score or does not count on from it."""
    sign_in_and_play(game, "Müller")
    play(game, *YELLOW_TOP_ROW)

    wait_for_result(game, YELLOW_WINS)
    assert panels(game)[:6] == ["Spieler1 gewonnen:", "1", "Spieler2 gewonnen:", "0",
                                "Unentschieden:", "0"]
    wait_for_blink(game, (1, 2, 3), YELLOW)
    for number, colour in ((4, GREEN), (5, GREEN), (6, WHITE), (9, WHITE)):
        game.wait_for_pixel(*cell(game, number).rect.center, colour)

    choose(game, "Datei", "Beenden")
    leave_and_end(game, ("Spieler1 gewonnen:", "1", "100 %"), ("Spieler2 gewonnen:", "0", "0 %"),
                  ("Unentschieden:", "0", "0 %"), ("Anzahl der Spiele:", "1", "100 %"))
    assert game.files() == {"Müller": b"1\r\n0\r\n0\r\n"}

    again = game.next_run()
    again.start()
    sign_in(again, "Müller")
    enter_game(again)
    assert panels(again)[:6] == ["Spieler1 gewonnen:", "1", "Spieler2 gewonnen:", "0",
                                 "Unentschieden:", "0"]
    play(again, *YELLOW_TOP_ROW)
    wait_for_panel(again, 1, "2")

    again.key("ctrl+b")
    leave_and_end(again, ("Spieler1 gewonnen:", "2", "100 %"), ("Spieler2 gewonnen:", "0", "0 %"),
                  ("Unentschieden:", "0", "0 %"), ("Anzahl der Spiele:", "2", "100 %"))
    assert again.files() == {"Müller": b"2\r\n0\r\n0\r\n"}


@scenario
def full_board_without_a_line_is_a_draw(game):
    """Catches a full board without a line that is not counted as a draw, counted as a
    win, leaves a turn button usable, shows the cells in other colours, or does not
    reach the score file."""
    sign_in_and_play(game, "Schmidt")
    play(game, *DRAW_GAME)

    wait_for_result(game, DRAW)
    assert panels(game)[:6] == ["Spieler1 gewonnen:", "0", "Spieler2 gewonnen:", "0",
                                "Unentschieden:", "1"]
    for name in (PLAYER_1, PLAYER_2):
        game.control(TURN_BUTTON, name, window=GAME, enabled=False)
    yellow = {1, 3, 4, 8, 9}
    for number in range(1, 10):
        game.wait_for_pixel(*cell(game, number).rect.center, YELLOW if number in yellow else GREEN)

    game.key("ctrl+b")
    leave_and_end(game, ("Spieler1 gewonnen:", "0", "0 %"), ("Spieler2 gewonnen:", "0", "0 %"),
                  ("Unentschieden:", "1", "100 %"), ("Anzahl der Spiele:", "1", "100 %"))
    assert game.files() == {"Schmidt": b"0\r\n0\r\n1\r\n"}


@scenario
def a_screen_reader_alone_plays_and_wins(game):
    """Catches cells that a screen reader cannot play: not buttons whose names begin
    "Feld 1" to "Feld 9" and go on with whose they are, without a press action, a
    press that plays otherwise than a click or whose win is not counted, and a
    locked cell that a press still plays."""
    sign_in_and_play(game, "Weber")
    play(game, *YELLOW_TOP_ROW, press=True)

    wait_for_result(game, YELLOW_WINS)
    wait_for_panel(game, 1, "1")
    for number, colour in ((4, GREEN), (6, WHITE)):
        game.wait_for_pixel(*cell(game, number).rect.center, colour)
    # An action is done by the time AT-SPI answers, so what follows reads its outcome.
    cell(game, 6, enabled=False).act("Press")
    assert cell(game, 6).description == "frei"
    assert [cell(game, number).name for number in (1, 4, 6)] == ["Feld 1, Gelb", "Feld 4, Grün",
                                                                   "Feld 6, frei"]
    assert panels(game)[:6] == ["Spieler1 gewonnen:", "1", "Spieler2 gewonnen:", "0",
                                "Unentschieden:", "0"]


@scenario
def right_click_and_typing_leave_the_board_alone(game):
    """Catches a cell that opens a menu on a right click, takes the keyboard after a
    press dragged off it and shows what is typed there, or plays on either."""
    sign_in_and_play(game, "Schulz")
    play(game, 1)
    target = cell(game, 5).rect
    player.move(*target.center)
    player.press()
    player.move(target.x - 40, target.y)
    player.release()
    game.type("XO")
    game.key("ctrl+a")
    game.click(*target.center, button=3)
    # A menu left open would take this click instead of the cell.
    play(game, 9)

    popups = [node for node in game.accessible().walk() if node.role == "popup menu" and node.showing]
    assert not popups, f"a menu shows: {popups[0].tree()}"
    assert cell(game, 5, enabled=True).description == "frei"
    game.control(TURN_BUTTON, PLAYER_1, window=GAME, checked=True)
    player.park_pointer(*game.screen.size)  # no tooltip over the cell

    def first_other_than_white():
        image = game.screen.grab(target)
        return next(((x, y, image.pixel(x, y)) for y in range(target.y + 2, target.bottom - 2)
                     for x in range(target.x + 2, target.right - 2)
                     if image.pixel(x, y) != WHITE), None)

    wait_until(lambda: first_other_than_white() is None, "cell 5 showing nothing but white",
               observe=lambda: f"{first_other_than_white()} (x, y, colour)")


@scenario(start=False)
def a_player_without_a_mouse_plays_the_board_by_keys(game):
    """Catches TERNIO_KEYBOARD=1 leaving the board out of the keyboard's reach, a
    key that plays another cell than the focused one or none, and a move by keys
    that does not colour its cell, lock it, pass the turn or win."""
    game.env["TERNIO_KEYBOARD"] = "1"
    game.start()
    sign_in(game, "Keller")
    enter_game(game)
    game.control(TURN_BUTTON, PLAYER_1, window=GAME, focused=True)
    game.key("Tab")
    game.control(CELL, "Feld 1, frei", window=GAME, focused=True)
    # Yellow takes the top row, green the two cells below its first two.
    for keys, number, colour in ((["space"], 1, YELLOW), (["Down", "Return"], 4, GREEN),
                                 (["Up", "Right", "space"], 2, YELLOW), (["Down", "space"], 5, GREEN),
                                 (["Up", "Right", "space"], 3, YELLOW)):
        game.key(*keys)
        game.control(CELL, None, window=GAME, focused=True,
                     where=lambda node, number=number: node.name.startswith(f"Feld {number},"),
                     what=f"(cell {number})")
        game.wait_for_pixel(*cell(game, number).rect.center, colour)
        if number != 3:
            game.control(TURN_BUTTON, PLAYER_2 if colour == YELLOW else PLAYER_1, window=GAME, checked=True)
    wait_for_result(game, YELLOW_WINS)
    wait_for_panel(game, 1, "1")
