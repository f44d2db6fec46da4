#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Builds the Debian packages as a distribution does, from debian/ with
# dpkg-buildpackage, and checks them as it would:
#
#   packaging/build-package.sh OUT_DIR
#
# OUT_DIR receives the binary packages (ternio_*.deb, ternio-dbgsym_*.deb, with
# their .changes and .buildinfo) and the source package (ternio_*.dsc and its
# tarballs). The build runs in OUT_DIR/ternio-VERSION, a copy of the checkout's
# files as they are now, committed or not, so that the checkout stays clean and
# uncommitted changes are tried too. The build runs as a build daemon's does,
# without root and without a home, and so do the unit tests in it.
# DEB_BUILD_OPTIONS reaches the build: nocheck leaves out the unit tests. JOBS
# sets the build's parallel jobs.
#
# Fails when debian/tests/control and scripts/ensure-deps.sh name different
# dependencies of the end-to-end test, when lintian reports an error or a
# warning on either binary package or the source package, and when the game
# lacks one of the protections hardening-check looks for.
set -euo pipefail

out=$1
jobs=${JOBS:-$(nproc)}
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$source/packaging/check-debian-deps.pl" "$source"

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
epoch=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
tree=ternio-$upstream

rm -rf "$out"
# The copy's files and folders get the modes of a clone made with the usual
# umask, whatever the clone's was, so that the source package does not depend on it.
umask 022
mkdir -p "$out"
out=$(cd "$out" && pwd)
requested=$out
# Run as root, the build runs as nobody, who cannot reach OUT_DIR in a
# checkout under root's own home (/root is 0700): it then runs in a scratch
# folder, and what it wrote moves into OUT_DIR at the end.
scratch=
unpacked=
trap 'rm -rf "$scratch" "$unpacked"' EXIT
if [[ $(id -u) -eq 0 ]] && ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$out"; then
    scratch=$(mktemp -d /var/tmp/ternio-package.XXXXXX)
    chmod 755 "$scratch"
    out=$scratch
fi
mkdir -p "$out/$tree"

# What git keeps or would keep: the build folders it ignores stay out, and so
# do files deleted but not yet committed.
(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        [[ -e $file || -L $file ]] && printf '%s\0' "$file"
    done | tar --null --files-from=- --mode=u+rw,go-w,a+rX -cf -) | tar -xf - -C "$out/$tree"

# The upstream tarball of the source package: the same files but debian/, with
# owners and dates that do not depend on the clone.
tar -C "$out" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
    --mtime="@$epoch" --exclude="$tree/debian" -cf - "$tree" |
    xz -9 >"$out/ternio_$upstream.orig.tar.xz"
(cd "$out" && dpkg-source --build "$tree")

# As Debian's build daemons build: without root and without a home
# (HOME=/sbuild-nonexistent), as nobody where this script runs as root.
builder=(env HOME=/sbuild-nonexistent)
if [[ $(id -u) -eq 0 ]]; then
    chown -R nobody:nogroup "$out"
    builder=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${builder[@]}")
fi
(cd "$out/$tree" && "${builder[@]}" dpkg-buildpackage --build=binary --no-sign -j"$jobs")

debs=("$out/ternio_${version}_"*.deb "$out/ternio-dbgsym_${version}_"*.deb)
echo "lintian on ${debs[*]##*/} ternio_$version.dsc"
# The package follows the newest Debian policy; the lintian of an older release
# does not know it yet and says so, which is no fault of the package.
quiet_tags=newer-standards-version
# Ternio has no homepage, and an invented address would send players nowhere.
# appstreamcli 1.0 warns of the missing one, and the lintian of Debian 13 on
# reports any such warning; the tests validate the metadata themselves with
# that one warning lowered (packaging/check-install.sh), so every other
# problem still fails them. An override would be an unknown tag to Debian 12.
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    quiet_tags+=,appstream-metadata-validation-failed
fi
lintian --pedantic --display-experimental --display-info --fail-on error,warning \
    --suppress-tags "$quiet_tags" "${debs[@]}" "$out/ternio_$version.dsc"

# PIE, stack protector, read-only relocations and immediate binding, as every
# Debian program has them. Fortify Source may find only calls it could not
# protect, whose sizes are not known when compiling. Control flow protection
# is left out: Debian 12's dpkg-buildflags does not offer it. So is the branch
# protection that Debian 13's hardening-check looks for: on amd64 it is the
# CET marking, which the linker drops unless every object has it, and
# Debian's own programs (ls, dpkg) have none either.
unpacked=$(mktemp -d)
dpkg-deb --extract "${debs[0]}" "$unpacked"
left_out=(--nofortify --nocfprotection)
[[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]] && left_out+=(--nobranchprotection)
report=$(hardening-check "${left_out[@]}" "$unpacked/usr/games/ternio") || {
    echo "$report"
    exit 1
}
echo "$report"
grep -Eq 'Fortify Source functions: (yes|no, only unprotected functions found!)( \(ignored\))?$' <<<"$report" || {
    echo "hardening-check: Fortify Source is missing" >&2
    exit 1
}

if [[ -n $scratch ]]; then
    mv "$scratch"/* "$requested"/
fi
echo "Packages in $requested:"
(cd "$requested" && ls -1 ./*.deb ./*.dsc)
