#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private virtual screen managed by openbox, for the tests that need a real
# window manager: window types and frames, activation, system moves, the keyboard after menus.
#   with-openbox.sh COMMAND [ARGS...]
# CALCORELLA_TEST_SCREEN sets the screen's size and depth (default 1280x1024x24).
set -euo pipefail
dir=$(mktemp -d)
xvfb= wm=
# Either may have ended already; the other must still go, or it keeps the caller's output open.
cleanup() {
  [[ -z $wm ]] || kill "$wm" 2>/dev/null || true
  [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 "${CALCORELLA_TEST_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do [[ -s $dir/display ]] && break; sleep 0.1; done
[[ -s $dir/display ]] || { echo "with-openbox: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$dir/display")
HOME=$dir openbox >"$dir/openbox.log" 2>&1 &
wm=$!
# The window manager is ready once it names itself on the root window.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "with-openbox: openbox did not start" >&2; cat "$dir/openbox.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
# Qt's libraries are built without frame pointers: the sanitizer's fast unwinder stops inside
# them, short of the Qt frames that the leak suppressions name.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
"$@"
