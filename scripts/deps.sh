#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the benchmarks need; quiet when all are present.
# fonts-dejavu-extra holds the italic faces the font dialog's tests choose; locales holds the locale
# sources the French separator test compiles; the desktop, AppStream and manual-page checks and the
# Debian package (file and dpkg-shlibdeps) and the formatting check (clang-format 14) need the rest;
# the screen-reader test needs Orca. libwayland-dev lets the About box empty its Wayland title;
# qt6-wayland, sway, xwayland, xhost (x11-xserver-utils), wtype and grim run the window's tests under
# a Wayland compositor.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev
  libwayland-dev
  libreadline-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  xvfb xauth fonts-dejavu-core openbox x11-utils xdotool
  g++-mingw-w64-x86-64-posix googletest wine wine64
  xvfb xauth fonts-dejavu-core fonts-dejavu-extra locales
  desktop-file-utils appstream groff-base file dpkg-dev clang-format
  qt6-wayland sway xwayland x11-xserver-utils wtype grim
)
# Tests only: the screen-reader test runs Orca with speech going nowhere, on its own session bus.
packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi dbus xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
