#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows cross build (MinGW-w64) and its tests under Wine: the GoogleTest suites of the
# Qt-free parts, the terminal program's end-to-end tests against calcorella-cli.exe, and sessions
# and arguments whose output must equal the Linux program's byte for byte. With --window, the
# whole tree with the window against the Qt for MinGW of scripts/build-qt-windows.sh (taken from
# the cache or a seed, never built here): also the window's Qt tests on Qt's minimal platform, the
# ZIP, and the window from it on a virtual screen (tests/windows/window-under-wine.sh).
# Usage: scripts/test-windows.sh [--window] [LINUX_BUILD_DIR]  (default build/ci, with its tests)
set -euo pipefail
cd "$(dirname "$0")/.."
window=false
if [[ ${1:-} == --window ]]; then
  window=true
  shift
fi
linux=${1:-build/ci}
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
jobs=$(nproc)

preset=windows-cross
options=()
if $window; then
  status=0
  CALCORELLA_QT_MINGW=$(scripts/build-qt-windows.sh --seed-only) || status=$?
  if ((status == 3)); then
    echo "No Qt for MinGW here: scripts/build-qt-windows.sh builds one (about 90 minutes, once)" >&2
    exit 1
  fi
  ((status == 0)) || exit $status
  export CALCORELLA_QT_MINGW
  preset=windows
  # The icon tools run here, from the Linux build.
  cmake --build "$linux" -j "$jobs" --target calcorella-render-icon calcorella-pack-icon
  options=(-DCALCORELLA_HOST_TOOLS="$PWD/$linux/CalcorellaHostTools.cmake")
fi
build=build/$preset
cmake --preset $preset -DCALCORELLA_WERROR=$werror "${options[@]}"
cmake --build $build -j "$jobs"

# The same settings as the preset's emulator: Wine's errors only, no Mono or Gecko installers, and
# Wine's own starts as scripts/wine-run.sh makes the programs' (it says why).
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml="
norandom=
setarch -R true 2>/dev/null && norandom="setarch -R"
[[ -f $WINEPREFIX/system.reg ]] || $norandom wineboot -i >/dev/null 2>&1
# One server for the whole run, with Wine's own background programs started here, away from the
# tests' output: started by a test, they would keep its output open and CTest would wait forever.
wineserver -k 2>/dev/null || true
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
$norandom wine cmd /c exit </dev/null >/dev/null 2>&1

# Wine's windows, those of the window's tests on Qt's headless platform too, need an X display.
display=()
$window && display=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
"${display[@]}" ctest --test-dir $build --output-on-failure -j "$jobs"

# The terminal program's end-to-end tests, built for Linux, against the Windows program. The
# locale cases are left out: the Windows program takes the separators of the user's regional
# settings, which Wine derives from LC_ALL with its own locale data (en-US groups the C locale's
# numbers with commas; French groups with U+00A0 where glibc has U+202F).
export CALCORELLA_CLI_EXE=$PWD/$build/app/calcorella-cli.exe
CALCORELLA_CLI=$PWD/scripts/wine-cli.sh "$linux/tests/terminal/calcorella_cli_tests" \
  --gtest_brief=1 --gtest_filter='-CliPipe.FrenchLocaleSeparators:*/NumberInCLocale'

# Bit-identity with the Linux program; the exit statuses must agree too (1: some line was an
# error report). Usage: same_output DESCRIPTION INPUT_FILE [OPTION_OR_ARGUMENT...]
same_output() {
  local description=$1 input=$2
  shift 2
  local linuxStatus=0 windowsStatus=0
  "$linux/app/calcorella-cli" "$@" <"$input" >$build/linux.txt || linuxStatus=$?
  scripts/wine-cli.sh "$@" <"$input" >$build/windows.txt || windowsStatus=$?
  cmp $build/linux.txt $build/windows.txt
  [[ $linuxStatus == "$windowsStatus" ]] || { echo "exit status $linuxStatus on Linux, $windowsStatus on Windows"; exit 1; }
  echo "$description: Windows output equals Linux ($(wc -c <$build/linux.txt) bytes)"
}

# A few hundred mixed lines in three display settings.
session=tests/terminal/mixed-session.txt
for options in "" "--format 1 --precision 4 --digits 3" "--format 2 --digits 5 --exp 0 --numerals 1"; do
  # shellcheck disable=SC2086 # the options are words
  LC_ALL=C same_output "Session${options:+ with $options}" $session $options
done
# sin and cos to the last bit, tan and the reciprocals to 16 digits, of awkward arguments.
LC_ALL=C same_output "Circular functions" tests/terminal/circular-session.txt --precision 16
# Arguments beyond ASCII; Wine passes them on as decoded in the Unix locale.
LC_ALL=C.UTF-8 same_output "Arguments" /dev/null 2⁴ 2⁵+1 π √16 ۳+۴ "sin(٣٠°)" "cos(10^10)"
