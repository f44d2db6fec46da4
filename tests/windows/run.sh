#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs the Windows build's tests under Wine, on a virtual display and in Wine
# prefixes of their own, made for the run and removed after it:
#   1. the unit suite, cross-built (ctest; the Windows platform plugin over
#      Wine's X11 driver);
#   2. a game played end to end with real X input, in German and English
#      Windows settings (suite.py);
#   3. the installer: a silent install into a fresh prefix, the program started
#      from its Start menu entry, and a silent uninstall (suite.py).
#
#   tests/windows/run.sh BUILD_WINDOWS_DIR
#
# BUILD_WINDOWS_DIR is what `TESTS=ON packaging/windows/build.sh` wrote.
set -euo pipefail

out=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=${JOBS:-$(nproc)}
qt=$("$here/../../packaging/windows/build-qt.sh")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")

work=$(mktemp -d)
server=
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$work/installed wineserver -k 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of their own, without a window manager: Wine's own desktop places
# and frames the windows as Windows would.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/Xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n1 "$work/display")

# Nothing of Wine's chatter, no download of Wine's .NET or browser, and the
# Qt and MinGW libraries where the tests' programs find them.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=$work/prefix
wineboot --init >/dev/null 2>&1
wineserver -w
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH

echo "windows: the unit suite under Wine"
ctest --test-dir "$out/build" --output-on-failure -j "$jobs"

echo "windows: a game and the installer under Wine"
# The player's windows stand on Wine's own desktop, as on Windows.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
wineserver -w
python3 "$here/suite.py" "$out" "$work/installed"
