#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs the end-to-end scenarios against a built Ternio on a private desktop of
# their own (Xvfb, openbox, D-Bus, AT-SPI). Usage and how to add a scenario:
# tests/e2e/README.md.
#
#   tests/e2e/run.sh build/Ternio [--only TEXT]... [--out DIR] [--list] [--tree]
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 PROGRAM [--only TEXT]... [--out DIR] [--list] [--tree]" >&2
    exit 2
fi

# Nothing of the caller's desktop may reach the private one.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER

# Debian's Python, which has the system's python3-gi and python3-xlib.
exec /usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/suite.py" "$@"
