#!/usr/bin/env bash
# Start-up to the first prompt and resident memory at rest: calcorella against a bare Qt window
# (QMainWindow, QPlainTextEdit, QStatusBar), run alternately, medians side by side.
#
#   bench/window/startup.sh [BUILD_DIR] [RUNS]      (default build/release, 15 runs)
#
# Runs on the offscreen platform unless QT_QPA_PLATFORM is set.
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
cmake --build "$build" --target calcorella_startup_probe bare_window_startup_probe >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A ms kb
for program in calcorella_startup_probe bare_window_startup_probe; do ms[$program]=; kb[$program]=; done
for ((i = 0; i < runs; i++)); do
  for program in calcorella_startup_probe bare_window_startup_probe; do
    read -r t m < <(START_NS=$(date +%s%N) "$build/bench/window/$program" 2>/dev/null)
    ms[$program]+="$t"$'\n'
    kb[$program]+="$m"$'\n'
  done
done

c_ms=$(printf '%s' "${ms[calcorella_startup_probe]}" | median)
b_ms=$(printf '%s' "${ms[bare_window_startup_probe]}" | median)
c_kb=$(printf '%s' "${kb[calcorella_startup_probe]}" | median)
b_kb=$(printf '%s' "${kb[bare_window_startup_probe]}" | median)
printf '%-22s %12s %12s %8s\n' "median of $runs runs" calcorella "bare window" ratio
awk -v c="$c_ms" -v b="$b_ms" 'BEGIN { printf "%-22s %12.1f %12.1f %8.2f\n", "start-up to prompt ms", c, b, c / b }'
awk -v c="$c_kb" -v b="$b_kb" 'BEGIN { printf "%-22s %12d %12d %8.2f\n", "resident memory KiB", c, b, c / b }'
echo "goal: both ratios <= 1.3"
