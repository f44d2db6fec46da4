"""Playing to a result and leaving: what the board, the status bar, the evaluation
window and the score file show, across two runs."""

from harness.road import (DRAW, DRAW_GAME, EVALUATION, GAME, GREEN, PLAYER_1, PLAYER_2,
                          TURN_BUTTON, WHITE, YELLOW, YELLOW_TOP_ROW, YELLOW_WINS, cell,
                          choose, enter_game, evaluation_rows, panels, play, sign_in,
                          sign_in_and_play, wait_for_blink, wait_for_panel, wait_for_result)
from harness.scenario import scenario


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
