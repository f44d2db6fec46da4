#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, running and testing Ternio need,
# and only those that are missing, so that a warm machine never reaches the network.
#
#   scripts/ensure-deps.sh                 installs every group but autopkgtest
#   scripts/ensure-deps.sh GROUP...        installs these groups
#   scripts/ensure-deps.sh --list GROUP    prints a group's packages, one a line
#
# The Debian package declares the same packages: the build group is the
# Build-Depends of debian/control, the e2e group the Depends of the end-to-end
# test in debian/tests/control. packaging/check-debian-deps.pl, run by every
# package build, names what one side has and the other lacks.
set -euo pipefail

# Each group is a read-only array named group_GROUP: a loop variable that took
# a group's name would otherwise write into its list unnoticed, and bash stops
# at once on a write to a read-only one.

# Building the game and running its unit tests, as the package's own build does.
declare -ra group_build=(
  cmake ninja-build
  qt6-base-dev qt6-translations-l10n
  # lupdate and lrelease, which build the program's translations, and the
  # CMake package that runs them (Qt6LinguistTools).
  qt6-l10n-tools qt6-tools-dev
  # A save gives the new score file the old one's access control list and
  # extended attributes.
  pkgconf libacl1-dev libattr1-dev
  # What the forms tell the X11 window manager beside Qt.
  libxcb1-dev
  # Qt's platform accessibility, which the tests switch on to read what a
  # screen reader would be told, as Qt's own accessibility tests do.
  qt6-base-private-dev
  # Renders the desktop icons from their drawing.
  python3 librsvg2-bin
  libgtest-dev
  fonts-liberation2 fonts-roboto-unhinted
  desktop-file-utils appstream man-db
)
# What every Debian build machine has, so no Build-Depends names it: the
# compiler, make and dpkg's tools, and the package that says so, which
# dpkg-buildpackage asks for by name.
declare -ra group_essential=(build-essential)
# The end-to-end suite: a virtual display, a window manager, the player's
# input, the buses assistive technology reads the program through; and the
# compiler for its helper programs where it tests the installed package.
declare -ra group_e2e=(
  xvfb openbox xdotool dbus at-spi2-core
  python3 python3-gi gir1.2-atspi-2.0 python3-xlib
  g++
  # The end-to-end suite's screen reader, whose speech goes into a file
  # through speech-dispatcher's generic module.
  orca speech-dispatcher
)
# Building the Debian package and checking it as a distribution would, from a
# copy of what git keeps; and whether every file says whose it is (reuse).
declare -ra group_package=(debhelper lintian devscripts git reuse)
# Testing the installed package: `scripts/make autopkgtest`.
declare -ra group_autopkgtest=(autopkgtest)
# Building for Windows beside the build group, whose Qt host tools and
# translations the cross build uses: the MinGW-w64 compiler, the installer's
# maker, dpkg-source for Qt's source and GoogleTest's source for the tests.
declare -ra group_windows=(g++-mingw-w64-x86-64-posix nsis dpkg-dev googletest)
# Running the Windows build's tests: Wine with its own fonts, on a virtual
# display, clicked and typed into as a player would.
declare -ra group_wine=(wine wine64 fonts-wine xvfb xdotool python3)
declare -ra groups=(build essential e2e package autopkgtest windows wine)

# Checks that GROUP is one of the groups above.
known() {
    [[ " ${groups[*]} " == *" $1 "* ]] || { echo "ensure-deps.sh: no group '$1'" >&2; exit 2; }
}

if [[ ${1:-} == --list ]]; then
    known "${2:?--list needs a group}"
    declare -n list=group_$2
    printf '%s\n' "${list[@]}"
    exit 0
fi
wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=(build essential e2e package)

missing=()
for group in "${wanted[@]}"; do
    known "$group"
    declare -n list=group_$group
    for name in "${list[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
        [[ $status == "install ok installed" || " ${missing[*]} " == *" $name "* ]] ||
            missing+=("$name")
    done
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
