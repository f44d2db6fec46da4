#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Runs a command of the README on a Debian machine nobody prepared: a minimal
# system of RELEASE made from Debian's archive (mmdebstrap's minbase and git,
# nothing else), a clone of the committed tree inside it, and COMMAND run there
# as root, as on a new machine.
#
#   scripts/fresh-machine.sh RELEASE [COMMAND...]     default: scripts/make test
#
# RELEASE is a Debian suite or code name (bookworm, trixie, sid...). The base
# system is cached as a tarball under $TERNIO_FRESH_CACHE (default
# ~/.cache/ternio-fresh) and made anew once it is a week old; nothing else is
# kept, so every package the command needs is installed by the command itself.
# Uncommitted changes are not seen: the clone is of HEAD.
#
# The system is the root of a mount and PID namespace of its own (pivot_root,
# not chroot), so that tests that make their mounts private, and /proc/PID/exe,
# behave as on a real machine; it shares the host's network, which it needs for
# the archive alone. Everything is removed when the command ends, whatever its
# end: the mounts and processes with the namespaces, the system's files by the
# trap below.
set -euo pipefail

release=${1:?usage: scripts/fresh-machine.sh RELEASE [COMMAND...]}
shift
command=("$@")
[[ ${#command[@]} -gt 0 ]] || command=(scripts/make test)

[[ $(id -u) -eq 0 ]] || { echo "fresh-machine.sh: needs root, for its namespaces and the base system's owners" >&2; exit 2; }
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mirror=${TERNIO_FRESH_MIRROR:-http://deb.debian.org/debian}
cache=${TERNIO_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ternio-fresh}
base=$cache/$release.tar

command -v mmdebstrap >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap
}

# The archive reached here may be a snapshot whose unstable Release file is
# past its Valid-Until date; the fresh system keeps the option so that the
# command's own apt-get update works too.
aptopt='Acquire::Check-Valid-Until "false";'

if [[ ! -f $base || -n $(find "$base" -mtime +6) ]]; then
    echo "fresh-machine: making the base system of $release in $base"
    mkdir -p "$cache"
    mmdebstrap --variant=minbase --format=tar --include=git,ca-certificates --aptopt="$aptopt" \
        --skip=cleanup/apt/lists "$release" "$base.new" "$mirror"
    mv "$base.new" "$base"
fi

root=$(mktemp -d /var/tmp/ternio-fresh.XXXXXX)
machine=
# The system's processes end before its files go, also when this script is
# ended from outside: unshare, which takes no SIGTERM while it waits, is
# killed, and takes its namespace with it (--kill-child).
trap '[[ -z $machine ]] || { kill -KILL "$machine" 2>/dev/null; wait "$machine" 2>/dev/null || true; }; rm -rf --one-file-system "$root"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
tar -C "$root" -xf "$base"
git clone --quiet --no-local "$checkout" "$root/root/ternio"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "fresh-machine: running '${command[*]}' on a fresh $release"
started=$SECONDS
status=0
# The inner shell stays PID 1 of the new namespace and so reaps what the
# command leaves orphaned; when it exits, the kernel ends every process left.
unshare --mount --pid --uts --fork --kill-child --propagation private -- bash -euc '
    root=$1; shift
    mount --bind "$root" "$root"
    cd "$root"
    mount -t proc proc proc
    mount --rbind /sys sys
    mount --rbind /dev dev
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs dev/shm
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs tmp
    mount -t tmpfs -o mode=755,nosuid,nodev tmpfs run
    hostname fresh
    mkdir -p .host
    pivot_root . .host
    umount -l /.host
    rmdir /.host
    cd /root/ternio
    env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" ${CI:+CI="$CI"} "$@"
' fresh "$root" "${command[@]}" &
machine=$!
wait "$machine" || status=$?
machine=
echo "fresh-machine: '${command[*]}' on $release ended with $status after $((SECONDS - started)) s"
exit "$status"
