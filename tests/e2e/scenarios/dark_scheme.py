# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Every text of every window readable on a desktop with a dark colour scheme."""

import collections
import os

from harness.road import (EVALUATION, GAME, INFO, INSTRUCTIONS, SIGN_IN, START, SUPPORT,
                          YELLOW_TOP_ROW, YELLOW_WINS, choose, client_area, play, sign_in,
                          wait_for_result)
from harness.scenario import scenario

# KDE's Breeze Dark, as Qt reads it from kdeglobals on a KDE desktop.
BREEZE_DARK = """[General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=41,44,48
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=20,22,24
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundNormal=32,35,38
ForegroundNormal=252,252,252
"""

# What the eye needs of large or bold text at least (WCAG's 3:1).
MIN_CONTRAST = 3.0


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(game, node):
    """The contrast of a label's text with what it is drawn on: the label's most
    common colour is its background, and its text is the pixel that stands out
    most from it."""
    image = game.screen.grab(node.rect)
    pixels = [image.pixel(x, y) for y in range(node.rect.y, node.rect.bottom)
              for x in range(node.rect.x, node.rect.right)]
    background = collections.Counter(pixels).most_common(1)[0][0]
    return max(contrast(pixel, background) for pixel in pixels), background


def assert_readable(game, title):
    labels = [node for node in client_area(game, title).walk()
              if node.role == "label" and node.name.strip() and node.showing and node.rect]
    assert labels, f"{title!r} shows no text"
    for label in labels:
        ratio, background = text_contrast(game, label)
        assert ratio >= MIN_CONTRAST, (f"{label.name!r} in {title!r} stands out {ratio:.1f}:1 "
                                       f"from its background {background}")


@scenario(start=False)
def every_text_is_readable_under_a_dark_colour_scheme(game):
    """Catches a text drawn in a fixed colour of a form on a background of the
    desktop's dark scheme, such as the instructions' black heading on dark grey."""
    config = os.path.join(game.workdir, "..", os.path.basename(game.workdir) + "-config")
    os.makedirs(config)
    with open(os.path.join(config, "kdeglobals"), "w") as file:
        file.write(BREEZE_DARK)
    game.env.update(XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5", XDG_CONFIG_HOME=config)
    game.start()

    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    game.control("push button", "Anmelden", window=SIGN_IN).click()  # the message line speaks
    game.control("label", "Bitte alle Felder ausfüllen!", window=SIGN_IN)
    assert_readable(game, SIGN_IN)
    sign_in(game)
    assert_readable(game, START)
    game.control("push button", "Anleitung", window=START).click()
    game.wait_for_windows(INSTRUCTIONS, GAME, active=INSTRUCTIONS)
    assert_readable(game, INSTRUCTIONS)
    game.control("push button", "Zum Spiel", window=INSTRUCTIONS).click()
    game.wait_for_windows(GAME, active=GAME)
    play(game, *YELLOW_TOP_ROW)
    wait_for_result(game, YELLOW_WINS)
    assert_readable(game, GAME)
    choose(game, "Hilfe", "Info")
    game.wait_for_windows(GAME, INFO, active=INFO)
    assert_readable(game, INFO)
    game.control("push button", "Support", window=INFO).click()
    game.wait_for_windows(GAME, SUPPORT, active=SUPPORT)
    assert_readable(game, SUPPORT)
    game.window(SUPPORT).click(5, 5)
    game.wait_for_windows(GAME, INFO, active=INFO)
    game.window(INFO).click(5, 5)
    game.wait_for_windows(GAME, active=GAME)
    game.key("ctrl+b")
    game.wait_for_windows(EVALUATION)
    assert_readable(game, EVALUATION)
