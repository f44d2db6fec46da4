#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs scripts/ensure-deps.sh on a machine where nothing is installed, with
# apt-get, dpkg-query, dpkg-checkbuilddeps and sudo stood in for, and checks
# that it asks apt-get for exactly the packages of the groups it was given:
# every one of each, none of another group, and the build dependencies of this
# checkout's debian/control when the build group is among them. Catches a
# group's list overwritten while the groups are read, which left a fresh
# machine without debhelper, and the build group left out or installed
# unasked. On a machine where everything is installed, apt-get must not run.
#
#   tests/scripts/ensure_deps_test.sh
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
script=$checkout/scripts/ensure-deps.sh

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# Nothing is installed unless INSTALLED=yes.
printf '#!/bin/sh\n[ "$INSTALLED" = yes ] && echo "install ok installed"\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\n[ "$INSTALLED" = yes ]\n' >"$stubs/dpkg-checkbuilddeps"
# Notes each call in "called", and in "asked" what an install or a build-dep
# asks for, options left out: each package on a line, or "build-dep FOLDER".
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
stubs=$(dirname "$0")
command=$1
shift
echo "$command" >>"$stubs/called"
for arg; do
    case $arg in -*) continue ;; esac
    case $command in
        install) echo "$arg" ;;
        build-dep) echo "build-dep $arg" ;;
    esac
done >>"$stubs/asked"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*

failed=0
# Each case: the groups given (none: the default) and the groups they stand for.
while IFS='|' read -r given meant; do
    rm -f "$stubs/asked" "$stubs/called"
    touch "$stubs/asked"
    # shellcheck disable=SC2086 # the groups are words
    INSTALLED=no PATH=$stubs:$PATH "$script" $given >/dev/null </dev/null
    asked=$(sort -u "$stubs/asked")
    expected=$(for group in $meant; do
        if [[ $group == build ]]; then echo "build-dep $checkout"; else "$script" --list "$group"; fi
    done | sort -u)
    if [[ $asked != "$expected" ]]; then
        echo "FAILED: ensure-deps.sh ${given:-(no group)}:"
        diff <(echo "$expected") <(echo "$asked") | sed -n 's/^</  not asked for:/p; s/^>/  asked for besides:/p'
        failed=1
    fi
done <<'CASES'
|build essential e2e package
build essential|build essential
build|build
essential|essential
build essential package|build essential package
e2e package|e2e package
autopkgtest|autopkgtest
build windows wine|build windows wine
CASES

# A warm machine never reaches the network.
rm -f "$stubs/called"
INSTALLED=yes PATH=$stubs:$PATH "$script" build essential e2e package autopkgtest windows wine >/dev/null </dev/null
if [[ -e $stubs/called ]]; then
    echo "FAILED: ensure-deps.sh ran apt-get with everything installed: $(tr '\n' ' ' <"$stubs/called")"
    failed=1
fi

# A group that does not exist is refused, not skipped.
if PATH=$stubs:$PATH "$script" nonsense >/dev/null 2>&1; then
    echo "FAILED: ensure-deps.sh accepted the group 'nonsense'"
    failed=1
fi
exit $failed
