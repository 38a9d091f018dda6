#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a step needs; quiet when all are present.
#   scripts/deps.sh run    building and running the two programs (scripts/run.sh)
#   scripts/deps.sh test   that, and the tests, the benchmarks and the package checks (scripts/test.sh)
# libwayland-dev lets the About box empty its Wayland title, and qt6-wayland runs the window on
# Wayland; Help > Syntax opens the help page through xdg-open (xdg-utils). For the tests:
# fonts-dejavu-extra holds the italic faces the font dialog's tests choose; locales holds the
# locale sources the French separator test compiles; openbox, xdotool and x11-utils serve the tests
# under a real window manager, x11-apps (xwd) keeps the screens of the Windows window's test;
# MinGW-w64, Wine and googletest's sources the Windows cross build; the screen-reader test runs
# Orca with speech going nowhere, on its own session bus; sway, xwayland, xhost
# (x11-xserver-utils), wtype and grim run the window's tests under a Wayland compositor; the
# desktop, AppStream and manual-page checks, the Debian packages (file, lintian) and the
# formatting check (clang-format 14) need the rest.
set -euo pipefail
run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libxcb1-dev libwayland-dev qt6-wayland
  libreadline-dev xdg-utils
)
test=(
  clang libclang-rt-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  xvfb xauth fonts-dejavu-core fonts-dejavu-extra locales openbox x11-utils xdotool x11-apps
  g++-mingw-w64-x86-64-posix googletest wine wine64
  orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi dbus
  sway xwayland x11-xserver-utils wtype grim
  desktop-file-utils appstream groff-base file dpkg-dev lintian
)
# Debian 13 moved Qt's SVG plug-ins, which draw the window's icons, out of libqt6svg6; testing
# and unstable, which name no version, have them there too.
release=$(. /etc/os-release && echo "${VERSION_ID:-99}")
((${release%%.*} >= 13)) && run+=(qt6-svg-plugins)
case ${1:-} in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
