# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Two games at once in one working directory, as a double click on the menu
entry starts them: the surname one of them plays under is not free to the
other, and frees up however that game ends."""

import os
import pwd
import signal

from harness.road import GAME, SIGN_IN, START, sign_in, type_into
from harness.scenario import scenario

IN_USE = "Dieser Name wird schon in einem anderen Spiel benutzt!"


def lock_folder():
    """Where the user's games keep their lock files: the cache folder in the
    home that the user database names, whatever the session or a start's
    environment says."""
    return os.path.join(pwd.getpwuid(os.geteuid()).pw_dir, ".cache", "ternio")


def lock_files(game):
    """The lock files left for the game's working directory."""
    folder = lock_folder()
    here = os.stat(game.workdir)
    prefix = f"{here.st_dev:x}-{here.st_ino:x}-"
    return sorted(name for name in os.listdir(folder) if name.startswith(prefix)) \
        if os.path.isdir(folder) else []


def try_to_sign_in(game, surname):
    """A sign-in that is refused because another game plays under the surname:
    its message shows, and the sign-in window stays."""
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)
    type_into(game, SIGN_IN, "Nachname", surname)
    type_into(game, SIGN_IN, "Vorname", "Bert")
    game.control("push button", "Anmelden", window=SIGN_IN).click()
    game.control("label", IN_USE, window=SIGN_IN)
    game.wait_for_windows(SIGN_IN, GAME, active=SIGN_IN)


def next_game_signs_in(run, surname):
    """The game started next in the folder signs in under the surname: the run
    before it has let the name go."""
    after = run.next_run()
    after.start()
    sign_in(after, surname)
    return after


@scenario
def a_surname_in_use_in_another_game_here_is_refused_until_that_game_ends(game):
    """Catches a second game in the same folder that signs in under the surname
    the first one plays under, so that the one leaving last writes over the wins
    of the other; a refusal without its message or that leaves the sign-in
    window; and a claim that outlives the first game's "Ende"."""
    sign_in(game, "Müller")
    second = game.next_run()
    second.start()
    try_to_sign_in(second, "Müller")

    # The first game, brought to the front, ends from its sign-in window: a halt.
    game.window(START).activate()
    game.wait_for_windows(START, GAME, active=START)
    game.control("push button", "Ende", window=START).click()
    game.wait_for_windows(SIGN_IN, GAME)
    game.control("push button", "Ende", window=SIGN_IN).click()
    assert game.exit_code() == 0
    assert lock_files(game) == []

    second.control("push button", "Anmelden", window=SIGN_IN).click()
    second.wait_for_windows(START, GAME, active=START)
    assert game.files() == {}


@scenario
def a_surname_is_free_again_after_its_game_was_killed_or_ended_by_the_session(game):
    """Catches a claim on a surname that outlives a game killed with kill -9 or
    ended by the desktop session, and so refuses every later start in that
    folder; and a lock file left behind by a game that ended through a halt."""
    sign_in(game, "Müller")
    game.kill()
    assert game.exit_code() == -9

    after_kill = next_game_signs_in(game, "Müller")
    after_kill.end_session()
    assert after_kill.exit_code() == 0
    assert lock_files(game) == []

    next_game_signs_in(after_kill, "Müller")
    assert game.files() == {}


@scenario
def a_flood_of_signals_ends_the_game_and_frees_its_surname(game):
    """Catches a signal handler that can block: a loop that sends SIGTERM as fast
    as it can fills whatever carries the news to the message loop, and the game
    then hangs in its handler for good, holding its surname from every later
    game in the folder."""
    sign_in(game, "Müller")
    game.flood(signal.SIGTERM)
    assert game.exit_code() == 0
    assert lock_files(game) == []

    next_game_signs_in(game, "Müller")
    assert game.files() == {}


@scenario
def games_started_with_other_environments_meet_in_one_claim(game):
    """Catches a claim whose place depends on what a start happens to see: a
    game from the menu has XDG_RUNTIME_DIR, one from a shell may not, or has
    another TMPDIR; both must be refused the surname the first one plays under,
    or the one that leaves last writes over the other's wins."""
    sign_in(game, "Müller")
    for change in ({"XDG_RUNTIME_DIR": None}, {"TMPDIR": game.folder}, {"XDG_RUNTIME_DIR": game.folder}):
        other = game.next_run()
        for name, value in change.items():
            if value is None:
                other.env.pop(name, None)
            else:
                other.env[name] = value
        other.start()
        try_to_sign_in(other, "Müller")
        other.end_session()
        assert other.exit_code() == 0
    assert game.files() == {}
