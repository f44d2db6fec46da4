# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The player's road through the program, step by step, and what a player reads
on the way: the steps the scenarios share. Every step waits for the state it
leads to before it returns, so that the next step acts on that state."""

import os

from . import player
from .wait import wait_until

SIGN_IN = "Anmeldung"
START = "Spielen oder Anleitung"
INSTRUCTIONS = "Spielanleitung"
GAME = "Ternio"
INFO = "Information"
SUPPORT = "Support"
EVALUATION = "Auswertung"
BOX = "Ternio"  # a message box bears the program's name

# Either role is fine for a top-level window and for a turn button: which one Qt
# reports depends on the widget behind it, not on what the player gets.
WINDOW = ("frame", "filler")
TURN_BUTTON = ("radio button", "check box")
# A cell reads as something to press, never as a text field.
CELL = "push button"
PLAYER_1 = "Spieler 1 (Gelb)"
PLAYER_2 = "Spieler 2 (Grün)"

WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)
GREEN = (0, 128, 0)

YELLOW_WINS = "Gelb hat gewonnen, für ein weiteres Spiel bitte Datei/Neu klicken"
DRAW = "Beide haben verloren, für ein weiteres Spiel bitte Datei/Neu klicken"

# Where every way into the game puts the game window's frame, and the size of
# the window's own area below its menu bar as the forms lay it out (the status
# bar's width, and its bottom edge).
GAME_POSITION = (200, 108)
GAME_AREA = (536, 329)

# Moves that end a game, the first by yellow, alternating: yellow completes the
# top row; the draw fills the board with no line of one colour.
YELLOW_TOP_ROW = (1, 4, 2, 5, 3)
YELLOW_LEFT_COLUMN = (1, 2, 4, 5, 7)
DRAW_GAME = (1, 2, 3, 5, 4, 6, 8, 7, 9)


# --- Sign-in and the start window ------------------------------------------------

def type_into(game, window, field, text):
    """Clicks into a named text field, types over what it held, and waits until
    the field holds the text."""
    game.control("text", field, window=window).click()
    game.key("ctrl+a")
    game.type(text)
    game.control("text", field, window=window, where=lambda node: node.text == text,
                 what=f"holding {text!r}")


def sign_in(game, surname="Müller", first_name="Anna"):
    """From the sign-in window beside the shrunk game window, as at start-up, to the
    start window."""
    game.wait_for_windows(SIGN_IN, GAME)
    type_into(game, SIGN_IN, "Nachname", surname)
    type_into(game, SIGN_IN, "Vorname", first_name)
    game.control("push button", "Anmelden", window=SIGN_IN).click()
    return game.wait_for_windows(START, GAME, active=START)


def enter_game(game):
    """"Spielen" on the start window; returns the game window once it is active."""
    game.control("push button", "Spielen", window=START).click()
    return game.wait_for_windows(GAME, active=GAME)[GAME]


def sign_in_and_play(game, surname="Müller"):
    sign_in(game, surname)
    return enter_game(game)


# --- The game window ------------------------------------------------------------------

def is_cell(node, number):
    """Whether `node` is cell `number`: its name begins "Feld N" and goes on with
    whose it is ("Feld 5, Gelb")."""
    return node.name.split(",")[0] == f"Feld {number}"


def find_cell(board, number):
    return next((node for node in board.find_all(CELL) if is_cell(node, number)), None)


def cell(game, number, **states):
    return game.control(CELL, window=GAME, where=lambda node: is_cell(node, number),
                        what=f"named 'Feld {number}, ...'", **states)


def play(game, *cells, press=False):
    """Plays the cells one after the other, each once the one before is claimed by
    the player whose turn it was: with a mouse click, or with `press` through the
    cell's accessible action, as a screen reader plays."""
    board = game.accessible_window(GAME, enabled=True)
    for number in cells:
        yellow = "checked" in board.find(TURN_BUTTON, PLAYER_1).states
        colour = "Gelb" if yellow else "Grün"
        field = find_cell(board, number)
        assert field.enabled, f"cell {number} cannot be played: {field.line()}"
        if press:
            field.act("Press")
        else:
            field.click()

        def claimed(colour=colour, number=number):
            window = game.accessible_window(GAME)
            return window if find_cell(window, number).description == colour else None

        board = wait_until(claimed, f"cell {number} claimed by {colour}")


def client_area(game, title=GAME):
    """The accessible node of a window's own area below its menu bar."""
    window = game.accessible_window(title)
    areas = [child for child in window.children if child.role == "filler" and child.rect]
    assert areas, f"{title!r} shows no client area: {window.tree()}"
    return max(areas, key=lambda child: child.rect.width * child.rect.height)


def result_line(game):
    """The text of the game window's result line."""
    labels = [child for child in client_area(game).children if child.role == "label"]
    assert len(labels) == 1, f"the game window has {len(labels)} labels of its own"
    return labels[0].name


def wait_for_result(game, text):
    wait_until(lambda: result_line(game) == text, f"the result line {text!r}",
               observe=lambda: repr(result_line(game)))


def panels(game):
    """The texts of the status bar's eight panels, left to right."""
    bar = game.control("status bar", window=GAME)
    return [child.name for child in bar.children if child.role == "label"]


def wait_for_panel(game, index, text):
    wait_until(lambda: panels(game)[index] == text, f"panel {index} to read {text!r}",
               observe=lambda: repr(panels(game)))


def choose(game, menu, item, window=GAME):
    """Opens a menu of the menu bar with the mouse and clicks one of its items."""
    game.control("menu item", menu, window=window, showing=True).click()
    game.control("menu item", item, window=window, showing=True).click()


def wait_for_blink(game, cells, colour, covered=()):
    """Waits until the cells of a winning line have shown all white and all in the
    winner's colour, each at one moment. Only the parts of the cells outside the
    frames in `covered` are looked at; at least one cell must show."""
    player.park_pointer(*game.screen.size)  # no tooltip over the board
    points = [point for point in (visible_point(cell(game, n).rect, covered) for n in cells)
              if point is not None]
    assert points, f"every cell of {cells} lies under {covered}"
    game.wait_for_patterns(points, {"white": [WHITE] * len(points),
                                    "the winner's colour": [colour] * len(points)})


def visible_point(rect, covered, inset=5):
    """A point inside `rect`, away from its border, that none of the rectangles in
    `covered` hides; None if they hide it all."""
    for y in range(rect.y + inset, rect.bottom - inset):
        for x in range(rect.x + inset, rect.right - inset):
            if not any(r.x <= x < r.right and r.y <= y < r.bottom for r in covered):
                return (x, y)
    return None


def assert_game_window_restored(game):
    """The game window shows with its frame where every way into the game puts it,
    and with its own area at the size its form gives."""
    window = wait_until(lambda: (w := game.window(GAME)).frame.position == GAME_POSITION and w,
                        f"the game window's frame at {GAME_POSITION}",
                        observe=lambda: str(game.window(GAME)))
    area = client_area(game).rect
    assert area.size == GAME_AREA, f"the game window's area below the menu is {area}"
    assert window.client.width == GAME_AREA[0], f"the game window's client is {window.client}"


# --- Leaving ----------------------------------------------------------------------------

def evaluation_rows(game):
    """The evaluation window's texts as rows read left to right, top to bottom."""
    labels = [node for node in client_area(game, EVALUATION).walk() if node.role == "label"]
    rows = {}
    for label in labels:
        rows.setdefault(label.rect.y, []).append(label)
    return [[label.name for label in sorted(row, key=lambda label: label.rect.x)]
            for _, row in sorted(rows.items())]


def box_text(game):
    """The text of the message box that shows, with the names of its buttons."""
    box = game.control("alert", window=BOX)
    texts = [node.name for node in box.walk() if node.role == "label"]
    buttons = [node.name for node in box.walk() if node.role == "push button"]
    return "\n".join(texts), buttons


# --- Tools beside the program ---------------------------------------------------------

def support_tool(game, name):
    """A helper program the build puts beside the game under tests/; for an
    installed game, in the folder TERNIO_E2E_TOOLS names."""
    folder = os.environ.get("TERNIO_E2E_TOOLS") or os.path.join(os.path.dirname(game.path), "tests")
    path = os.path.join(folder, name)
    assert os.access(path, os.X_OK), f"no {name} at {path}; build its target first"
    return path
