#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs scripts/ensure-deps.sh on a machine where nothing is installed, with
# apt-get, dpkg-query and sudo stood in for, and checks that it asks apt-get for
# exactly the packages of the groups it was given: every one of each, none of
# another group. Catches a group's list overwritten while the groups are read,
# which left a fresh machine without debhelper.
#
#   tests/scripts/ensure_deps_test.sh
set -euo pipefail
script=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/ensure-deps.sh

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\n[ "$1" = update ] || printf "%%s\\n" "$@" >>"%s/asked"\n' "$stubs" >"$stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*

failed=0
# Each case: the groups given (none: the default) and the groups they stand for.
while IFS='|' read -r given meant; do
    rm -f "$stubs/asked"
    # shellcheck disable=SC2086 # the groups are words
    PATH=$stubs:$PATH "$script" $given >/dev/null </dev/null
    asked=$(grep -vx -e install -e "-.*" "$stubs/asked" | sort -u)
    expected=$(for group in $meant; do "$script" --list "$group"; done | sort -u)
    if [[ $asked != "$expected" ]]; then
        echo "FAILED: ensure-deps.sh ${given:-(no group)}:"
        diff <(echo "$expected") <(echo "$asked") | sed -n 's/^</  not asked for:/p; s/^>/  asked for besides:/p'
        failed=1
    fi
done <<'CASES'
|build essential e2e package
build essential|build essential
essential|essential
build essential package|build essential package
e2e package|e2e package
autopkgtest|autopkgtest
build windows wine|build windows wine
CASES

# A group that does not exist is refused, not skipped.
if PATH=$stubs:$PATH "$script" nonsense >/dev/null 2>&1; then
    echo "FAILED: ensure-deps.sh accepted the group 'nonsense'"
    failed=1
fi
exit $failed
