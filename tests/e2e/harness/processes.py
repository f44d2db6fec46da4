# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Every process the suite starts, and the one place that ends them.

Each process is started in a process group of its own, so that ending it also
ends whatever it started itself (the accessibility bus launcher starts a bus of
its own). The suite is a child subreaper as well: a process that outlives its
parent is handed to the suite rather than to init, and the final sweep ends it.
"""

import ctypes
import os
import signal
import subprocess
import time

PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def _children_of(pid):
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The command name may hold blanks and parentheses; the fields
                # after its closing parenthesis are plain.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append(int(entry))
    return children


def descendants(pid):
    """The processes below `pid`: its children, theirs, and so on."""
    found = []
    parents = [pid]
    while parents:
        children = [child for parent in parents for child in _children_of(parent)]
        found += children
        parents = children
    return found


class Processes:
    def __init__(self):
        self._running = []  # (name, Popen), oldest first

    def start(self, name, argv, **popen_args):
        process = subprocess.Popen(argv, start_new_session=True, stdin=subprocess.DEVNULL,
                                   **popen_args)
        self._running.append((name, process))
        return process

    def end(self, process, grace=3.0):
        """Ends a process and its group: SIGTERM, then SIGKILL after `grace` seconds.
        Returns its exit status."""
        self._signal_group(process, signal.SIGTERM)
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            self._signal_group(process, signal.SIGKILL)
            process.wait()
        # The leader may be gone while others of its group live on.
        self._signal_group(process, signal.SIGKILL)
        self._running = [(n, p) for n, p in self._running if p is not process]
        return process.returncode

    def end_all(self):
        """Ends everything, newest first, then every orphan handed to the suite."""
        while self._running:
            _, process = self._running[-1]
            self.end(process)
        self._sweep_orphans()

    @staticmethod
    def _signal_group(process, sig):
        try:
            os.killpg(process.pid, sig)
        except (ProcessLookupError, PermissionError):
            pass

    @staticmethod
    def _sweep_orphans():
        deadline = time.monotonic() + 5
        while True:
            orphans = _children_of(os.getpid())
            if not orphans or time.monotonic() > deadline:
                return
            for pid in orphans:
                try:
                    os.kill(pid, signal.SIGKILL)
                    os.waitpid(pid, 0)
                except (ProcessLookupError, ChildProcessError):
                    pass
