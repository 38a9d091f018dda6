#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the release build's suite, the Windows cross build's
# under Wine, then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors when CI is set.
# Usage: scripts/test.sh [release|windows|asan]   one stage alone; without one, all three
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  "") stages=(release windows asan) ;;
  release | windows | asan) stages=("$1") ;;
  *) echo "usage: $0 [release|windows|asan]" >&2; exit 2 ;;
esac
scripts/deps.sh test
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

configure() {
  cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCORELLA_WERROR=$werror
}

release() {
  configure
  cmake --build build/ci -j "$jobs"
  ctest --test-dir build/ci --output-on-failure -j "$jobs"
}

# The Qt-free parts built for Windows and tested under Wine, against the release build's
# terminal program and its end-to-end tests.
windows() {
  [[ -f build/ci/build.ninja ]] || configure
  cmake --build build/ci -j "$jobs" --target calcorella-cli calcorella_cli_tests
  scripts/test-windows.sh build/ci
}

# The same suite under the sanitizers; the corpora replay here too. The asan test preset sets the
# sanitizers' options and leaves out the installed tree and the Debian package, which the release
# stage checks.
asan() {
  cmake --preset asan -DCALCORELLA_WERROR=$werror
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}

for stage in "${stages[@]}"; do
  "$stage"
done
