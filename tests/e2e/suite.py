# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Runs the end-to-end scenarios against a built Ternio on a private desktop.

Usage: suite.py PROGRAM [--only TEXT]... [--out DIR] [--list] [--tree]
"""

import argparse
import atexit
import importlib
import os
import pkgutil
import shutil
import signal
import sys
import tempfile
import time
import traceback

from harness import a11y
from harness.desktop import Desktop, missing_tools
from harness.processes import Processes, become_subreaper
from harness.program import Program
from harness.scenario import SCENARIOS, Skip
from harness.wait import wait_until


def load_scenarios():
    import scenarios
    for module in sorted(info.name for info in pkgutil.iter_modules(scenarios.__path__)):
        importlib.import_module(f"scenarios.{module}")
    return SCENARIOS


def summary(function):
    """The first paragraph of a scenario's docstring: the fault it catches."""
    paragraph = (function.__doc__ or "").strip().split("\n\n")[0]
    return " ".join(paragraph.split())


def report_failure(program, desktop, out_dir):
    """Saves what the screen showed when a scenario failed into `out_dir` and
    returns the lines to print about it."""
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    lines = []
    try:
        shot = os.path.join(out_dir, "screen.png")
        desktop.screen.grab().save_png(shot)
        lines.append(f"screenshot: {shot}")
    except Exception as error:  # the report goes on without it
        lines.append(f"screenshot failed: {error!r}")
    windows = desktop.screen.windows(include_hidden=True)
    lines.append("windows on the screen, bottom to top:")
    lines += [f"  {window}" for window in windows] or ["  none"]
    for run in program.runs():
        if run.process is None:
            continue
        state = "runs" if run.running() else f"ended with exit code {run.process.returncode}"
        lines.append(f"program pid {run.pid} {state}; working directory {run.workdir}: "
                     f"{sorted(run.files()) or 'empty'}")
        if run.running():
            try:
                tree = a11y.snapshot(run.pid)
                path = os.path.join(out_dir, f"accessible-{run.pid}.txt")
                with open(path, "w") as file:
                    file.write(tree.tree() + "\n" if tree else "not on the accessibility bus\n")
                lines.append(f"accessible tree: {path}")
            except a11y.TRANSIENT as error:
                lines.append(f"accessible tree unreadable: {error}")
    return lines


def finish_report(program, out_dir, lines):
    # The program's stderr is complete only once it has ended.
    for run in program.runs():
        if run.process is None:
            continue
        text = run.stderr()
        path = os.path.join(out_dir, f"stderr-{run.pid}.txt")
        with open(path, "w") as file:
            file.write(text)
        lines.append(f"stderr of pid {run.pid} ({path}):")
        lines += [f"  | {line}" for line in text.splitlines()] or ["  | (empty)"]
    print("\n".join(f"    {line}" for line in lines))


PASSED, SKIPPED, FAILED = "passed", "skipped", "failed"

# What a sanitizer build of the program writes when it finds a fault, also one
# that does not end the program.
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


def sanitizer_report(program):
    """The first line of a sanitizer's report in any run's stderr, or None."""
    for run in program.runs():
        if run.process is None:
            continue
        for line in run.stderr().splitlines():
            if any(marker in line for marker in SANITIZER_REPORTS):
                return f"pid {run.pid}: {line.strip()}"
    return None


def run_scenario(function, desktop, program_path, folder, out_root):
    program = Program(desktop, program_path, folder, function.env)
    began = time.monotonic()
    failure = None
    skipped = None
    lines = []
    try:
        if function.start:
            program.start()
        function(program)
    except Skip as reason:
        skipped = str(reason)
    except Exception:
        failure = traceback.format_exc()
        try:
            lines = report_failure(program, desktop, os.path.join(out_root, function.__name__))
        except Exception as error:  # what was gathered so far is still worth printing
            lines.append(f"the report itself failed: {error!r}")
    finally:
        program.stop()
    if failure is None and skipped is None and (report := sanitizer_report(program)):
        failure = f"the program's stderr holds a sanitizer's report: {report}\n"
    seconds = time.monotonic() - began
    if skipped is not None:
        print(f"  SKIP  {function.__name__} ({seconds:.1f} s): {skipped}")
        return SKIPPED
    if failure is None:
        print(f"  PASS  {function.__name__} ({seconds:.1f} s)")
        return PASSED
    print(f"  FAIL  {function.__name__} ({seconds:.1f} s)\n    {summary(function)}")
    print("\n".join(f"    {line}" for line in failure.rstrip().splitlines()))
    out_dir = os.path.join(out_root, function.__name__)
    os.makedirs(out_dir, exist_ok=True)
    finish_report(program, out_dir, lines)
    return FAILED


def print_tree(desktop, program_path, folder):
    """Starts the program, waits until its windows have settled, and prints what
    assistive technology reads of it."""
    program = Program(desktop, program_path, folder)
    try:
        program.start()

        # Settled: assistive technology and the window manager agree which
        # window is active.
        def settled():
            active = program.active_window()
            app = a11y.snapshot(program.pid)
            if active is None or app is None:
                return None
            return app if any(w.name == active.title and "active" in w.states
                              for w in app.children) else None

        print(wait_until(settled, "the active window on the accessibility bus",
                         transient=a11y.TRANSIENT).tree())
    finally:
        program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the built Ternio")
    parser.add_argument("--only", action="append", default=[], metavar="TEXT",
                        help="run only the scenarios whose name holds TEXT (repeatable)")
    parser.add_argument("--out", help="where a failing scenario leaves its screenshot and logs "
                        "(default: e2e-results beside the program)")
    parser.add_argument("--list", action="store_true", help="list the scenarios and stop")
    parser.add_argument("--tree", action="store_true",
                        help="print the program's accessible tree after start-up and stop")
    args = parser.parse_args()
    # A failure's report and the lines around it come out in the order they happened.
    sys.stdout.reconfigure(line_buffering=True)

    scenarios = [s for s in load_scenarios()
                 if not args.only or any(text in s.__name__ for text in args.only)]
    if args.list:
        for function in scenarios:
            print(f"{function.__name__}: {summary(function)}")
        return 0
    program_path = os.path.abspath(args.program)
    if not os.access(program_path, os.X_OK):
        print(f"e2e: no program at {program_path}", file=sys.stderr)
        return 2
    if missing := missing_tools():
        print(f"e2e: missing {', '.join(missing)}; scripts/ensure-deps.sh installs them",
              file=sys.stderr)
        return 2
    out_root = os.path.abspath(args.out or os.path.join(os.path.dirname(program_path),
                                                        "e2e-results"))

    processes = Processes()
    become_subreaper()
    folder = tempfile.mkdtemp(prefix="ternio-e2e-")
    desktop = Desktop(processes, folder)

    def clean_up():
        if not os.path.isdir(folder):
            return  # done already
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)
        desktop.stop()
        processes.end_all()
        shutil.rmtree(folder, ignore_errors=True)

    def interrupted(signum, _frame):
        raise SystemExit(128 + signum)

    atexit.register(clean_up)
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGHUP, interrupted)
    try:
        desktop.start()
        if args.tree:
            print_tree(desktop, program_path, folder)
            return 0
        print(f"e2e: {len(scenarios)} scenarios on display {desktop.env['DISPLAY']} "
              f"with {program_path}")
        for function in scenarios:
            # What an earlier run left of a scenario would read as this run's.
            shutil.rmtree(os.path.join(out_root, function.__name__), ignore_errors=True)
        began = time.monotonic()
        outcomes = {s.__name__: run_scenario(s, desktop, program_path, folder, out_root)
                    for s in scenarios}
        seconds = time.monotonic() - began
        failed = [name for name, outcome in outcomes.items() if outcome == FAILED]
        skipped = [name for name, outcome in outcomes.items() if outcome == SKIPPED]
        also = f"; {len(skipped)} skipped: {', '.join(skipped)}" if skipped else ""
        if failed:
            print(f"e2e: {len(failed)} of {len(scenarios)} scenarios failed ({seconds:.1f} s): "
                  f"{', '.join(failed)}{also}")
            return 1
        print(f"e2e: {len(scenarios) - len(skipped)} of {len(scenarios)} scenarios passed "
              f"({seconds:.1f} s){also}")
        return 0
    except KeyboardInterrupt:
        print("e2e: interrupted")
        return 130
    finally:
        clean_up()


if __name__ == "__main__":
    sys.exit(main())
