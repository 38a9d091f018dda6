#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calcorella and starts it: the window when a display is there, otherwise the terminal front end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target calcorella calcorella-cli
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  exec build/release/app/calcorella
fi
echo "No display found: starting the terminal front end (calcorella-cli). Ctrl+D ends it."
exec build/release/app/calcorella-cli
