#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader benchmark on a private virtual screen with Orca attached (the same setup
# as the screen-reader test).
#   screen-reader-bench.sh BUILD_DIR [BENCHMARK OPTIONS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
shift
exec "$root/tests/console/orca/screen-reader.sh" --run \
  "$build/bench/console/calcorella_screen_reader_bench" "$@"
