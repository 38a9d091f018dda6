#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows cross build (MinGW-w64) and its tests under Wine: the GoogleTest suites of the
# Qt-free parts, the terminal program's end-to-end tests against calcorella-cli.exe, and a mixed
# session whose output must equal the Linux program's byte for byte.
# Usage: scripts/test-windows.sh [LINUX_BUILD_DIR]  (default build/ci, built with its tests)
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build/ci}
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
jobs=$(nproc)
build=build/windows-cross

cmake --preset windows-cross -DCALCORELLA_WERROR=$werror
cmake --build $build -j "$jobs"

# The same settings as the preset's emulator; no Mono or Gecko installers.
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[[ -f $WINEPREFIX/system.reg ]] || wineboot -i >/dev/null 2>&1
# One server for the whole run, with Wine's own background programs started here, away from the
# tests' output: started by a test, they would keep its output open and CTest would wait forever.
wineserver -k 2>/dev/null || true
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1

ctest --test-dir $build --output-on-failure -j "$jobs"

# The terminal program's end-to-end tests, built for Linux, against the Windows program. The
# locale cases are left out: the Windows program takes the separators of the user's regional
# settings, which Wine derives from LC_ALL with its own locale data (en-US groups the C locale's
# numbers with commas; French groups with U+00A0 where glibc has U+202F).
CALCORELLA_CLI=$PWD/scripts/wine-cli.sh CALCORELLA_CLI_EXE=$PWD/$build/app/calcorella-cli.exe \
  "$linux/tests/terminal/calcorella_cli_tests" --gtest_brief=1 \
  --gtest_filter='-CliPipe.FrenchLocaleSeparators:*/NumberInCLocale'

# Bit-identity with the Linux program over a few hundred mixed lines, in three display settings;
# the exit statuses must agree too (1: some line was an error report).
session=tests/terminal/mixed-session.txt
for options in "" "--format 1 --precision 4 --digits 3" "--format 2 --digits 5 --exp 0 --numerals 1"; do
  linuxStatus=0
  windowsStatus=0
  LC_ALL=C "$linux/app/calcorella-cli" $options <$session >$build/session-linux.txt || linuxStatus=$?
  wine $build/app/calcorella-cli.exe $options <$session >$build/session-windows.txt ||
    windowsStatus=$?
  cmp $build/session-linux.txt $build/session-windows.txt
  [[ $linuxStatus == "$windowsStatus" ]] || { echo "exit status $linuxStatus on Linux, $windowsStatus on Windows"; exit 1; }
  echo "Session${options:+ with $options}: Windows output equals Linux ($(wc -c <$build/session-linux.txt) bytes)"
done
