#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ternio need,
# and only those that are missing, so that a warm machine never reaches the network.
set -euo pipefail

packages=(
  cmake ninja-build g++ make
  qt6-base-dev qt6-translations-l10n
  # A save gives the new score file the old one's access control list and
  # extended attributes.
  pkgconf libacl1-dev libattr1-dev
  # What the forms tell the X11 window manager beside Qt.
  libxcb1-dev
  # Qt's platform accessibility, which the tests switch on to read what a
  # screen reader would be told, as Qt's own accessibility tests do.
  qt6-base-private-dev
  # Renders the desktop icons from their drawing.
  librsvg2-bin
  libgtest-dev
  fonts-liberation2 fonts-roboto-unhinted
  # The end-to-end suite: a virtual display, a window manager, the player's
  # input, the buses assistive technology reads the program through.
  xvfb openbox xdotool dbus at-spi2-core
  python3 python3-gi gir1.2-atspi-2.0 python3-xlib
  # The end-to-end suite's screen reader, whose speech goes into a file
  # through speech-dispatcher's generic module.
  orca speech-dispatcher
  # The checks of the installed files and the Debian package.
  desktop-file-utils appstream man-db dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
