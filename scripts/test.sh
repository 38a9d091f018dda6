#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the release build's suite, the Windows cross build's
# under Wine, then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors when CI is set.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
export QT_QPA_PLATFORM=offscreen
# The terminal program's interactive tests need pseudo-terminals, which a bare chroot lacks.
if [[ ! -e /dev/pts/ptmx && $EUID == 0 ]]; then
  mkdir -p /dev/pts && mount -t devpts -o newinstance,ptmxmode=0666 devpts /dev/pts || true
fi
# The Wayland compositor of the window's tests shares its buffers and keymaps through /dev/shm,
# which a bare chroot has as a plain folder only the superuser may write to.
if ! mountpoint -q /dev/shm && [[ $EUID == 0 ]]; then
  mkdir -p /dev/shm && mount -t tmpfs -o mode=1777 tmpfs /dev/shm || true
fi
jobs=$(nproc)

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCORELLA_WERROR=$werror
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

# The Qt-free parts built for Windows and tested under Wine, against this build's output.
scripts/test-windows.sh build/ci

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer; the corpora replay here too.
# The asan test preset sets the sanitizers' options and leaves out the installed tree and the
# Debian package, which were checked above.
cmake --preset asan -DCALCORELLA_WERROR=$werror
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
