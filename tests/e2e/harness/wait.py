# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Waiting on what the screen shows, never on the clock alone."""

import time

# Long enough for a loaded machine; a passing check returns as soon as it holds.
TIMEOUT = 10.0
POLL = 0.02


class WaitTimeout(AssertionError):
    pass


def wait_until(condition, what, timeout=TIMEOUT, transient=(), observe=None, poll=POLL):
    """Polls `condition` every `poll` seconds until it returns something true and
    returns that.

    `what` says what was awaited; on a timeout the error names it along with the
    last value seen, or with what `observe()` then returns. Exceptions of the
    types in `transient` count as not yet.
    """
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = condition()
            if last:
                return last
        except transient as error:
            last = error
        if time.monotonic() >= deadline:
            seen = observe() if observe is not None else repr(last)
            raise WaitTimeout(f"waited {timeout:g} s for {what}; last saw: {seen}")
        time.sleep(poll)
