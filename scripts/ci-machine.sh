#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Mounts what the test command needs and a bare chroot lacks; needs root. Prints each mount point
# it mounted, one a line, so that the caller can unmount them when done.
# Usage: scripts/ci-machine.sh [ROOT]   with ROOT: a Debian root to chroot into (proc, /dev, /sys too)
set -euo pipefail
root=${1:-}
mounted() { mount "$@" && echo "${*: -1}"; }
if [[ -n $root ]]; then
  mounted -t proc proc "$root/proc"
  # Private, so that the mounts below do not spread to this machine's own /dev.
  mounted --bind --make-private /dev "$root/dev"
  mounted --bind --make-private /sys "$root/sys"
fi
# The terminal program's interactive tests need pseudo-terminals; a bind of /dev brings none.
if [[ ! -e $root/dev/pts/ptmx ]]; then
  mkdir -p "$root/dev/pts"
  mounted -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
fi
# The Wayland compositor of the window's tests shares its buffers and keymaps through /dev/shm,
# which a bare chroot has as a plain folder only the superuser may write to.
if ! mountpoint -q "$root/dev/shm"; then
  mkdir -p "$root/dev/shm"
  mounted -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
fi
