#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a native Wayland client of a private headless sway, for the tests that need
# a real Wayland compositor: keys from a virtual keyboard (wtype), the compositor's view of the
# windows (swaymsg), screenshots (grim).
#   with-sway.sh COMMAND [ARGS...]
# With CALCORELLA_SWAY_X11=1 the command is an X11 client of sway's Xwayland instead.
# sway refuses to run as root: there it runs as nobody. It has a runtime folder of its own; the
# clients reach it by its socket's full path, so they keep a runtime folder of their own.
set -euo pipefail
dir=$(mktemp -d)
chmod 755 "$dir"
sway_runtime=$dir/sway
mkdir -m 700 "$sway_runtime" "$dir/client"
as_user=()
if ((EUID == 0)); then
  chown nobody "$sway_runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
printf 'output HEADLESS-1 resolution 1280x1024\nxwayland force\n' >"$dir/config"
chmod 644 "$dir/config"
sway=
# This sway's Xwayland, known by the runtime folder in its environment (sway detaches it).
xwayland_pids() {
  local pid
  for pid in $(pgrep -x Xwayland || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$sway_runtime" &&
      echo "$pid"
  done
  true
}
# Xwayland outlives sway for a moment and then removes its display's socket, which by then may
# be the next test's X server's: it is waited for too (at most 5 s; a zombie has ended).
cleanup() {
  local xwayland pid
  xwayland=$(xwayland_pids)
  [[ -z $sway ]] || kill "$sway" 2>/dev/null || true
  wait 2>/dev/null || true
  for pid in $xwayland; do
    for _ in $(seq 100); do
      [[ -e /proc/$pid ]] && ! grep -q ') Z ' "/proc/$pid/stat" 2>/dev/null || break
      sleep 0.05
    done
  done
  rm -rf "$dir"
}
trap cleanup EXIT
env -i PATH="$PATH" HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_user[@]}" sway --config "$dir/config" >"$dir/sway.log" 2>&1 &
sway=$!
for _ in $(seq 600); do
  socket=$(find "$sway_runtime" -maxdepth 1 -name 'wayland-*' -type s 2>/dev/null | head -n 1)
  ipc=$(find "$sway_runtime" -maxdepth 1 -name 'sway-ipc.*' -type s 2>/dev/null | head -n 1)
  [[ -n $socket && -n $ipc ]] && break
  sleep 0.1
done
[[ -n $socket && -n $ipc ]] || { echo "with-sway: sway did not start" >&2; cat "$dir/sway.log" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc XDG_RUNTIME_DIR=$dir/client QT_QPA_PLATFORM=wayland
unset DISPLAY
if [[ ${CALCORELLA_SWAY_X11:-} == 1 ]]; then
  # Xwayland lets in only the compositor's user until told otherwise.
  swaymsg "exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null && echo \$DISPLAY >$sway_runtime/display'" >/dev/null
  for _ in $(seq 600); do [[ -s $sway_runtime/display ]] && break; sleep 0.1; done
  [[ -s $sway_runtime/display ]] || { echo "with-sway: Xwayland did not start" >&2; exit 1; }
  export DISPLAY=$(cat "$sway_runtime/display") QT_QPA_PLATFORM=xcb
fi
# libwayland-client is built without frame pointers: the sanitizer's fast unwinder stops inside
# it, short of the Qt frames that the leak suppressions name.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
"$@"
