#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the window under a real screen reader: Orca on a private virtual screen with openbox,
# a private session bus and speech that goes nowhere. Skips (code 77) where a program is missing.
#   screen-reader.sh CALCORELLA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for program in Xvfb openbox xprop xdotool dbus-run-session orca speech-dispatcher \
               /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$program" >/dev/null || { echo "screen-reader: skipped, $program is missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "screen-reader: skipped, python3-pyatspi is missing"; exit 77; }
# Orca runs with the system's Python and its own modules, not a user's interpreter.
export PATH=/usr/bin:$PATH
exec "$here/../with-openbox.sh" dbus-run-session -- "$python" "$here/orca_driver.py" "$@"
