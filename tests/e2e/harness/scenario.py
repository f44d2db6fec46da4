# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The scenarios' register."""

SCENARIOS = []


class Skip(Exception):
    """Raised by a scenario that cannot run here; its message says why."""


def scenario(function=None, *, start=True, env=None):
    """Registers a scenario: a function that takes a `Program` and checks, with
    plain asserts, what a player sees of it. The program is started in a fresh
    working directory before the function runs, unless `start` is False (then
    the function prepares the directory and calls `game.start()` itself); `env`
    adds environment variables for the program."""
    def register(function):
        function.start = start
        function.env = env or {}
        SCENARIOS.append(function)
        return function
    return register(function) if function is not None else register
