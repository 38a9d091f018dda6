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
# The screen is waited for, so that the next test finds its display number free.
cleanup() {
  [[ -z $wm ]] || kill "$wm" 2>/dev/null || true
  [[ -z $xvfb ]] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
  rm -rf "$dir"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number when it is ready. Now and then that
# display takes no connection (openbox: "Failed to open the display"): such a screen is reported
# with what Xvfb said and the X sockets there are, stopped, and another started, three at most.
start_screen() {
  unset DISPLAY
  Xvfb -displayfd 3 -screen 0 "${CALCORELLA_TEST_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do [[ -s $dir/display ]] && break; sleep 0.1; done
  [[ -s $dir/display ]] || return 1
  export DISPLAY=:$(head -n 1 "$dir/display")
  for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
for attempt in 1 2 3; do
  start_screen && break
  echo "with-openbox: virtual screen ${DISPLAY:-(no number)} takes no connection;" \
    "X sockets: $(ls /tmp/.X11-unix 2>/dev/null | tr '\n' ' ')" >&2
  cat "$dir/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  xvfb=
  ((attempt < 3)) || exit 1
done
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
