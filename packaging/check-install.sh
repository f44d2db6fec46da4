#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Installs a build into a throw-away folder and checks what a desktop sees:
#   check-install.sh BUILD_DIR PREFIX ID VERSION validate
#       the menu entry, the AppStream metadata, the icons, the man page, and
#       that the metadata and the Debian changelog name this version last;
#   check-install.sh BUILD_DIR PREFIX ID VERSION launch
#       the menu entry's command starts the game in its data folder, and so
#       does `make run` from the build tree.
set -eu
build=$1 prefix=$2 id=$3 version=$4 check=$5
source=$(cd "$(dirname "$0")/.." && pwd)

stage=$(cd "$(mktemp -d)" && pwd -P)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$stage"' EXIT
cd "$stage"
DESTDIR=$stage/root cmake --install "$build" >/dev/null
root=$stage/root$prefix
desktop=$root/share/applications/$id.desktop

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Prints the value of KEY in the menu entry.
entry() {
    sed -n "s/^$1=//p" "$desktop"
}

# The tools print warnings without failing; any word from them counts here.
quiet() {
    out=$("$@" 2>&1) || fail "$* exited with $?: $out"
    [ -z "$out" ] || fail "$*: $out"
}

validate() {
    quiet desktop-file-validate "$desktop"
    # Ternio has no homepage, and an invented one would send players nowhere;
    # AppStream 1.0 warns of it, where 0.16 knows no such check.
    set -- --no-net --pedantic
    case $(appstreamcli --version) in
        *" 0."*) ;;
        *) set -- "$@" --override=url-homepage-missing=info ;;
    esac
    appstreamcli validate "$@" "$root/share/metainfo/$id.metainfo.xml" >"$stage/out" 2>&1 ||
        fail "appstreamcli validate: $(cat "$stage/out")"
    # The tree check also finds the menu entry that the metadata names.
    appstreamcli validate-tree "$@" "$root" >"$stage/out" 2>&1 ||
        fail "appstreamcli validate-tree: $(cat "$stage/out")"
    # Names in the entry are paths of the installed system; look them up in the stage.
    for key in Exec TryExec; do
        [ -x "$stage/root$(entry $key)" ] || fail "$key=$(entry $key) is not an installed program"
    done
    [ "$(entry Icon)" = "$id" ] || fail "the entry shows icon '$(entry Icon)', not $id"
    icons=$root/share/icons/hicolor
    [ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
    for size in 16 24 32 48 64 128 256; do
        [ -f "$icons/${size}x$size/apps/$id.png" ] || fail "no $size px icon"
    done
    released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/share/metainfo/$id.metainfo.xml" | head -n 1)
    [ "$released" = "$version" ] || fail "the metadata's latest release is '$released', not $version"
    # The package's version is this one with a Debian revision after the last hyphen.
    logged=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
    [ "${logged%-*}" = "$version" ] || fail "debian/changelog's latest entry is '$logged', not $version-N"
    for page in "$root/share/man/man6/ternio.6.gz" "$root/share/man/de/man6/ternio.6.gz"; do
        [ -f "$page" ] || fail "no man page $page"
        quiet sh -c 'LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" >/dev/null' sh "$page"
    done
    echo "menu entry, metadata, icons, man pages and changelog are valid"
}

# Whether process PID catches SIGTERM, which the game does once it is up.
catches_term() {
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && [ $((0x$mask & 0x4000)) -ne 0 ]
}

# Starts COMMAND with the given environment and waits until PROGRAM is up in
# FOLDER; then ends it as a session end would.
launches_in() {
    command=$1 program=$2 folder=$3
    shift 3
    env -u XDG_DATA_HOME "$@" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$stage/runtime" \
        "$command" >"$stage/out" 2>&1 &
    game=$!
    tries=0
    until [ "$(readlink "/proc/$game/exe" || true)" = "$program" ] &&
        [ "$(readlink "/proc/$game/cwd" || true)" = "$folder" ] && catches_term "$game"; do
        kill -0 "$game" 2>/dev/null || fail "$command ended before the game ran in $folder: $(cat "$stage/out")"
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || fail "$command did not come to run the game in $folder"
        sleep 0.05
    done
    kill -TERM "$game"
    wait "$game" || fail "the game ended with $? on a termination signal"
    game=
}

launch() {
    mkdir -m 700 "$stage/runtime"
    home=$stage/home
    mkdir "$home"
    menu=$stage/root$(entry Exec)
    installed=$root/games/ternio
    launches_in "$menu" "$installed" "$home/.local/share/ternio" HOME="$home"
    launches_in "$menu" "$installed" "$home/.local/share/ternio" HOME="$home" XDG_DATA_HOME=relative/data
    launches_in "$menu" "$installed" "$stage/data/ternio" HOME="$home" XDG_DATA_HOME="$stage/data"
    # A folder that cannot be made leaves the game where the menu started it.
    touch "$stage/file"
    cd "$home"
    launches_in "$menu" "$installed" "$home" HOME="$home" XDG_DATA_HOME="$stage/file"
    echo "the menu entry's command starts the game in its data folder"

    # `make run` plays through the same launcher, beside the program in the build tree.
    built=$(cd "$build" && pwd -P)
    launches_in "$built/start-in-data-folder" "$built/ternio" "$stage/data/ternio" HOME="$home" \
        XDG_DATA_HOME="$stage/data"
    echo "so does the build tree's launcher"
}

$check
