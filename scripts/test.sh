#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the release build's suite, the Windows cross build's
# under Wine, then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors when CI is set.
# Usage: scripts/test.sh [TIER]   without a tier, release, windows and asan, as CI runs them
#   fast         the Qt-free suites and the window's offscreen tests, in minutes: after each change
#   integration  the tests on real window systems (openbox on Xvfb, sway, Orca) and the packages
#   release      fast and integration together
#   windows      the Qt-free parts built for Windows, under Wine
#   windows-window  the whole tree with the window built for Windows, its tests under Wine and its
#                ZIP, against a Qt for MinGW (scripts/build-qt-windows.sh); not yet in the default
#   asan         the whole suite under the sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  "") stages=(release windows asan) ;;
  fast | integration | release | windows | windows-window | asan) stages=("${1/-/_}") ;;
  *) echo "usage: $0 [fast|integration|release|windows|windows-window|asan]" >&2; exit 2 ;;
esac
scripts/deps.sh test
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
jobs=$(nproc)

configure() {
  cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCORELLA_WERROR=$werror
}

# The CTest labels of the tests that need more than the offscreen platform.
integration_labels="window-manager|wayland|screen-reader|package"

# Usage: run_release_tests [CTEST_OPTION...]
run_release_tests() {
  configure
  cmake --build build/ci -j "$jobs"
  ctest --test-dir build/ci --output-on-failure -j "$jobs" "$@"
}

fast() { run_release_tests -LE "$integration_labels"; }
integration() { run_release_tests -L "$integration_labels"; }
release() { run_release_tests; }

# The Qt-free parts built for Windows and tested under Wine, against the release build's
# terminal program and its end-to-end tests.
windows() {
  [[ -f build/ci/build.ninja ]] || configure
  cmake --build build/ci -j "$jobs" --target calcorella-cli calcorella_cli_tests
  scripts/test-windows.sh build/ci
}

# The window built for Windows against a Qt for MinGW, with the release build's icon tools.
windows_window() {
  [[ -f build/ci/build.ninja ]] || configure
  cmake --build build/ci -j "$jobs" --target calcorella-cli calcorella_cli_tests
  scripts/test-windows.sh --window build/ci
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
