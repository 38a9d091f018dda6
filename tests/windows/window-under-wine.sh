#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows ZIP as a user gets it: unpacked into an empty Wine prefix, its window started on
# Qt's Windows platform on an X screen with a window manager (with-openbox.sh), driven by real
# keys (xdotool) and read back through the Windows clipboard (CLIPBOARD_TEXT, a program that
# prints it). It answers a typed 2^10, opens the number-format dialog and the About box, keeps the
# numerals chosen in the registry at exit and shows them at the next start.
#   window-under-wine.sh ZIP CLIPBOARD_TEXT [SCREENSHOT_FOLDER]  (the screen after each step there)
set -euo pipefail
zip=$(realpath "$1")
clipboard=$(realpath "$2")
shots=${3:-}
work=$(mktemp -d)
app=
cleanup() {
  [[ -z $app ]] || kill "$app" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A prefix of its own, without the build's DLL folders: only what the ZIP holds is loaded.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM
norandom=
setarch -R true 2>/dev/null && norandom="setarch -R"
(cd "$work" && cmake -E tar xf "$zip")
exe=$(find "$work" -name calcorella.exe -print -quit)
[[ -n $exe ]] || { echo "no calcorella.exe in $zip" >&2; exit 1; }
$norandom wineboot -i >/dev/null 2>&1

fail() {
  echo "window-under-wine: $*" >&2
  exit 1
}
shot() {
  [[ -z $shots ]] || xwd -root -silent >"$shots/$1.xwd" 2>/dev/null || true
}

# Starts the window and waits until it has the keyboard.
start() {
  $norandom wine "$exe" >"$work/window.log" 2>&1 &
  app=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Calcorella [0-9]+ - ' |
    head -n 1) || fail "no window within 60 s; Wine said: $(cat "$work/window.log")"
  xdotool windowactivate --sync "$window"
  sleep 3
}
keys() {
  xdotool key --delay 150 "$@"
  sleep 0.5
}
# The console's last lines, selected upwards from the prompt with Shift+Up and copied.
console_text() {
  keys shift+Up shift+Up shift+Up shift+Up ctrl+c
  $norandom wine "$clipboard" || fail "nothing was copied"
}
# Waits for a window whose title matches and gives it the keyboard, as a click would.
await_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
    fail "no window named '$1' opened"
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 2
}
# The program's visible windows (Wine names their class for the executable).
windows() {
  xdotool search --onlyvisible --classname 'calcorella.exe' 2>/dev/null || true
}
# Types a line and Enter; fails unless the console's last lines then hold the answer given.
#   expect_answer LINE ANSWER WHAT
expect_answer() {
  xdotool type --delay 100 "$1"
  keys Return
  local text
  text=$(console_text)
  [[ $text == *"$2"* ]] || fail "$3; the console holds: $text"
}
# Waits up to 30 s for the program to end.
await_exit() {
  for _ in $(seq 60); do
    kill -0 "$app" 2>/dev/null || { app=; return; }
    sleep 0.5
  done
  fail "the window did not close"
}
# The menus by their keys: Alt to the menu bar, then arrows; the File menu's first item is
# hidden, separators are passed over.
menu() {
  keys alt
  keys "$@"
}

start
expect_answer '2^10' '= 1024' "2^10 did not give = 1024"
shot typed

# Options > Format...: the number-format dialog; Esc closes it.
menu Right Right Down Down Down Down Return
await_window '^Format of Floting-Point Numbers$'
shot format-dialog
keys Escape
xdotool windowactivate --sync "$window"
# Help > Info: the About box, whose title stays empty: a window besides the main one.
before=$(windows)
menu Left Down Down Return
sleep 3
box=$(comm -13 <(sort <<<"$before") <(windows | sort) | head -n 1)
[[ -n $box ]] || fail "the About box did not open"
shot about-box
xdotool windowactivate --sync "$box" 2>/dev/null || true
keys Escape
xdotool windowactivate --sync "$window"
# Options > Numerals > the second (Persian digits), then File > Exit, which saves the settings.
menu Right Right Down Down Down Down Down Right Down Return
menu Down Down Return
await_exit
numeral=$($norandom wine reg query 'HKCU\Software\Quorvanthesoft\Calcorella' /v Numeral 2>/dev/null)
[[ $numeral == *REG_DWORD*0x1* ]] || fail "the registry holds no Numeral 1: $numeral"

start
expect_answer '2^10' '= ۱۰۲۴' "the stored numerals were not read back"
shot restarted
echo "window-under-wine: answered 2^10, opened the format dialog and the About box, kept Persian digits in the registry"
