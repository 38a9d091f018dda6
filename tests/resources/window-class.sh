#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's StartupWMClass is the X11 class of the window the program opens, so that
# X11 shells tie the window to its launcher. Run on an X display (with-openbox.sh).
#   window-class.sh CALCORELLA DESKTOP-ENTRY
set -euo pipefail
program=$1 entry=$2
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $expected ]] || { echo "window-class: $entry names no StartupWMClass" >&2; exit 1; }
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$program" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$config"' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[[ $class == "$expected" ]] || { echo "window class '$class', desktop entry '$expected'" >&2; exit 1; }
echo "window class $class"
