#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Builds Ternio for 64-bit Windows with Debian's MinGW-w64, against the Qt
# that build-qt.sh builds once, and writes into OUT_DIR:
#
#   Ternio-VERSION-setup.exe    the installer (NSIS)
#   Ternio-VERSION-win64.zip    the same files, to run from any folder
#   Ternio/                     those files: Ternio.exe, the Qt and MinGW
#                               libraries it loads, Qt's German and English
#                               texts, the licences and where the sources are
#   build/                      the build tree; with TESTS=ON the tests too
#
#   packaging/windows/build.sh OUT_DIR
set -euo pipefail

out=$1
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${JOBS:-$(nproc)}
qt=$("$source/packaging/windows/build-qt.sh")
mkdir -p "$out"
out=$(cd "$out" && pwd)

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S "$source" -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source/packaging/windows/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    -DBUILD_TESTING="${TESTS:-OFF}" -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$out/build" -j "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=\([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' "$out/build/CMakeCache.txt")

# The program's folder: Ternio.exe and every library it loads that Windows
# does not bring, found by following the imports of each file taken.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
libraries=("$qt/bin" "$runtime" /usr/x86_64-w64-mingw32/lib)
stage=$out/Ternio
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/translations" "$stage/licences"
cp "$out/build/Ternio.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
pending=("$stage/Ternio.exe" "$stage"/*/*.dll)
while ((${#pending[@]})); do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\tDLL Name: //p'); do
        [[ -e $stage/$dll ]] && continue
        for folder in "${libraries[@]}"; do
            if [[ -e $folder/$dll ]]; then
                cp "$folder/$dll" "$stage/"
                pending+=("$stage/$dll")
                break
            fi
        done
    done
done
# Qt looks for its plugins and texts beside the program.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
cp "$qt"/translations/*.qm "$stage/translations/"

# Whose each part is, and where the sources of the libraries are.
cp "$source/LICENSES/MIT.txt" "$stage/licences/Ternio.txt"
cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt.txt"
cp "$qt"/licences/*.txt "$stage/licences/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64-runtime.txt"
cp "$qt"/qt6-base_*.dsc "$stage/licences/"
qtversion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
gccversion=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)
mingwversion=$(dpkg-query -W -f='${Version}' mingw-w64-common)
cat >"$stage/licences/Sources.txt" <<EOF
Ternio $version for Windows, and where the source of each part is.

Ternio (Ternio.exe): MIT licence, Ternio.txt.

Qt (Qt6*.dll and the plugins in platforms, styles and imageformats):
Qt $(echo "$qtversion" | sed 's/+.*//'), LGPL-3.0, as Qt.txt says, whose licence texts lie beside it.
The libraries are built unchanged from Debian's source package qt6-base
$qtversion (qt6-base_$qtversion.dsc here), which Debian keeps at
https://snapshot.debian.org/package/qt6-base/$qtversion/ and which
"apt-get source qt6-base=$qtversion" fetches on Debian. Ternio's build of it
is packaging/windows/build-qt.sh in Ternio's source. Qt's German and English
texts (translations) are Debian's qt6-translations-l10n.

The runtime of GCC and MinGW-w64 (libstdc++-6.dll, libgcc_s_seh-1.dll,
libwinpthread-1.dll): GCC's runtime library exception and MinGW-w64's
licences, as GCC-runtime.txt and MinGW-w64-runtime.txt say; from Debian's
gcc-mingw-w64 $gccversion and mingw-w64 $mingwversion, whose sources
"apt-get source gcc-mingw-w64 mingw-w64" fetches on Debian.
EOF

# Both ways to the player: the installer and the folder zipped.
files=$out/uninstall.nsh
(cd "$stage" && find . -mindepth 1 -depth) | sed 's|^\./||; s|/|\\|g' | while read -r entry; do
    if [[ -d $stage/${entry//\\//} ]]; then
        echo "  RMDir \"\$INSTDIR\\$entry\""
    else
        echo "  Delete \"\$INSTDIR\\$entry\""
    fi
done >"$files"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DICON="$source/resources/Ternio.ico" \
    -DOUTFILE="$out/Ternio-$version-setup.exe" "$source/packaging/windows/Ternio.nsi"
rm -f "$out/Ternio-$version-win64.zip"
(cd "$out" && cmake -E tar cf "Ternio-$version-win64.zip" --format=zip Ternio)
echo "Windows build in $out:"
(cd "$out" && ls -1 "Ternio-$version-setup.exe" "Ternio-$version-win64.zip")
