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
# The build group is the Build-Depends of debian/control, which apt-get
# build-dep installs as it does for any Debian source package; it has no list
# here. The e2e group is the Depends of the end-to-end test in
# debian/tests/control too: packaging/check-debian-deps.pl, run by every
# package build, names what one side has and the other lacks.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Each group is a read-only array named group_GROUP: a loop variable that took
# a group's name would otherwise write into its list unnoticed, and bash stops
# at once on a write to a read-only one.

# The build group, building the game and running its unit tests as the
# package's own build does, is debian/control's Build-Depends (above).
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
    [[ $2 != build ]] || { echo "ensure-deps.sh: the build group is the Build-Depends of debian/control" >&2; exit 2; }
    declare -n list=group_$2
    printf '%s\n' "${list[@]}"
    exit 0
fi
wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=(build essential e2e package)

# Whether debian/control's Build-Depends, and the build-essential set with
# them, are all installed, as dpkg-buildpackage checks it; a machine without
# dpkg's own tools lacks that set anyway.
build_deps_met() {
    command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "$checkout/debian/control" 2>/dev/null
}

build=false
missing=()
for group in "${wanted[@]}"; do
    known "$group"
    if [[ $group == build ]]; then
        build_deps_met || build=true
        continue
    fi
    declare -n list=group_$group
    for name in "${list[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
        [[ $status == "install ok installed" || " ${missing[*]} " == *" $name "* ]] ||
            missing+=("$name")
    done
done
[[ ${#missing[@]} -eq 0 ]] && ! $build && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
if $build; then
    echo "Installing the missing build dependencies of debian/control"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y --no-install-recommends "$checkout"
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing missing packages: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
