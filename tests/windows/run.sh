#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs the Windows build's tests under Wine, on a virtual display and in Wine
# prefixes of their own, made for the run and removed after it:
#   1. the unit suite, cross-built (ctest), on Windows' own platform over
#      Wine's X11 driver, one test at a time, since the windows of two would
#      take each other's focus and clicks;
#   2. the installer, and games of the installed program played end to end
#      with real X input, in German and English Windows settings (suite.py).
#
#   tests/windows/run.sh BUILD_WINDOWS_DIR
#
# BUILD_WINDOWS_DIR is what `TESTS=ON packaging/windows/build.sh` wrote.
set -euo pipefail

out=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
qt=$("$here/../../packaging/windows/build-qt.sh")
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")

work=$(mktemp -d)
server=
cleanup() {
    for prefix in "$work"/*/; do
        [[ -f $prefix/system.reg ]] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of their own, without a window manager: Wine's desktop is one.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/Xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n1 "$work/display")
# Nothing of Wine's chatter, and no download of Wine's .NET or browser.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A fresh prefix: Wine's own desktop, on which windows stand, look and take
# the focus as on Windows; no debugger that waits for a crashed program; and
# the faces the forms name, which Windows has and Wine lacks, stood in for by the
# faces the Linux build uses.
prefix() {
    local wine=(env WINEPREFIX="$work/$1" wine)
    WINEPREFIX=$work/$1 wineboot --init >/dev/null 2>&1
    "${wine[@]}" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /d 0 /f
    "${wine[@]}" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f
    local face
    for face in "MS Sans Serif" "Microsoft Sans Serif" Arial; do
        "${wine[@]}" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f
    done
    "${wine[@]}" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Arial Black" /d "Roboto Black" /f
    "${wine[@]}" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    "${wine[@]}" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
    WINEPREFIX=$work/$1 wineserver -w
} >/dev/null 2>&1

echo "windows: the unit suite under Wine"
prefix units
# The tests' programs find the Qt and MinGW libraries where they were built.
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
WINEPREFIX=$work/units ctest --test-dir "$out/build" --output-on-failure --timeout 120

echo "windows: the installer and games under Wine"
prefix games
WINEPREFIX=$work/games python3 "$here/suite.py" "$out"
