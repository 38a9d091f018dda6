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
  stop_screen
  rm -rf "$dir"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number when it is ready; openbox is ready once
# it names itself on the root window. Now and then the display is gone by the time openbox
# connects ("Failed to open the display"): the screen is then reported with what Xvfb and
# openbox said, whether Xvfb still runs and the X sockets there are, stopped, and started again,
# three times at most.
start_screen() {
  unset DISPLAY
  Xvfb -displayfd 3 -screen 0 "${CALCORELLA_TEST_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  for _ in $(seq 600); do [[ -s $dir/display ]] && break; sleep 0.1; done
  [[ -s $dir/display ]] || return 1
  export DISPLAY=:$(head -n 1 "$dir/display")
  HOME=$dir openbox >"$dir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
stop_screen() {
  [[ -z $wm ]] || kill "$wm" 2>/dev/null || true
  [[ -z $xvfb ]] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
  wm= xvfb=
}
for attempt in 1 2 3; do
  start_screen && break
  running=no
  kill -0 "$xvfb" 2>/dev/null && running=yes
  echo "with-openbox: no window manager on ${DISPLAY:-(no display)} (Xvfb running: $running;" \
    "X sockets: $(ls /tmp/.X11-unix 2>/dev/null | tr '\n' ' '))" >&2
  cat "$dir/xvfb.log" "$dir/openbox.log" >&2 2>/dev/null || true
  stop_screen
  ((attempt < 3)) || exit 1
done
export QT_QPA_PLATFORM=xcb
# Qt's libraries are built without frame pointers: the sanitizer's fast unwinder stops inside
# them, short of the Qt frames that the leak suppressions name.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
"$@"
