#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calcorella and starts it: the window when a display is there, otherwise the terminal front end.
# Installs only what building and running need; the test command installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset programs >/dev/null
cmake --build --preset programs --target calcorella calcorella-cli
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  exec build/programs/app/calcorella
fi
echo "No display found: starting the terminal front end (calcorella-cli). Ctrl+D ends it."
exec build/programs/app/calcorella-cli
