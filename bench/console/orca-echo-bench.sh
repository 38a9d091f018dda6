#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long Orca takes to echo 60 keys typed at machine speed into the console, against a GTK 3
# text entry on the same desktop, in alternating rounds under one Orca set-up each.
#   orca-echo-bench.sh BUILD_DIR [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
rounds=${2:-3}
for ((round = 1; round <= rounds; round++)); do
  for program in "$build/app/calcorella" "/usr/bin/python3 $root/bench/console/gtk_entry_peer.py"; do
    # shellcheck disable=SC2086 # the peer is a command with its argument
    "$root/tests/console/orca/screen-reader.sh" --echo $program | grep '^echo'
  done
done
