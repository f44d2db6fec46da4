#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Builds what the Windows build links against, once, into a cache folder
# outside the tree, and prints that folder: Qt, from the very qt6-base source
# of this machine's Debian release that its Qt was built from, cross-compiled
# with Debian's MinGW-w64 and Debian's Qt host tools of the same version
# (moc, rcc, uic), as shared libraries; and GoogleTest for the Windows tests,
# from Debian's googletest sources. A later run finds the folder complete and
# builds nothing. On two cores the first run takes about 40 minutes.
#
#   packaging/windows/build-qt.sh
#   packaging/windows/build-qt.sh --cached    only says (exit 0 or 1) whether
#                                             the folder is complete
#
# TERNIO_WINDOWS_CACHE sets the cache folder (~/.cache/ternio-windows).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=${JOBS:-$(nproc)}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cache=${TERNIO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ternio-windows}
prefix=$cache/qt-$version
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi
[[ ${1:-} != --cached ]] || exit 1

mkdir -p "$cache"
rm -rf "$prefix"
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source packages of the archives this machine installs from: every
# "deb" entry of its sources, as "deb-src", in a list of apt's own here.
mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $list ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$list" >>"$work/apt/sources/machine.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -f $sources ]] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$work/apt/sources/${sources##*/}"
done
apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
     -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o APT::Sandbox::User="$(id -un)")
apt-get "${apt[@]}" update -qq
(cd "$work" && apt-get "${apt[@]}" source --download-only "qt6-base=$version" >/dev/null)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/qtbase" >/dev/null

# Only what the game and its tests use: Core, Gui, Widgets and Test, with the
# Windows platform, styles and image formats. Debian's source lacks the
# bundled wintab headers, which tablet input needs. OpenGL stays: Qt 6.4's
# Windows platform does not build without it.
cmake -S "$work/qtbase" -B "$work/qtbuild" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF >"$work/configure.log"
cmake --build "$work/qtbuild" -j "$jobs" >"$work/build.log"
cmake --install "$work/qtbuild" >/dev/null
# Where the libraries' source is, for the licence's offer of it, and the
# licence texts Debian's copyright file names.
cp "$work"/qt6-base_*.dsc "$prefix/"
mkdir -p "$prefix/licences"
for licence in "$work"/qtbase/LICENSES/*.txt; do
    [[ $licence == *Commercial* ]] || cp "$licence" "$prefix/licences/"
done
# Qt's own texts in the languages the program speaks (a message box's
# buttons, key names in menus), from Debian's translations of this very Qt.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_de.qm /usr/share/qt6/translations/qtbase_en.qm "$prefix/translations/"

cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF >/dev/null
cmake --build "$work/googletest" -j "$jobs" >/dev/null
cmake --install "$work/googletest" >/dev/null

touch "$prefix/.complete"
echo "$prefix"
