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

programs=(calcorella_startup_probe bare_window_startup_probe)
declare -A wall cpu kb
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    read -r w c m < <(START_NS=$(date +%s%N) "$build/bench/window/$program" 2>/dev/null)
    wall[$program]+="$w"$'\n'
    cpu[$program]+="$c"$'\n'
    kb[$program]+="$m"$'\n'
  done
done

row() { # label, format, the two series
  local a b
  a=$(printf '%s' "$3" | median)
  b=$(printf '%s' "$4" | median)
  awk -v l="$1" -v f="$2" -v a="$a" -v b="$b" 'BEGIN { printf "%-26s " f " " f " %8.2f\n", l, a, b, a / b }'
}
printf '%-26s %12s %12s %8s\n' "median of $runs runs" calcorella "bare window" ratio
row "start-up to prompt, ms" "%12.1f" "${wall[${programs[0]}]}" "${wall[${programs[1]}]}"
row "processor time to it, ms" "%12.1f" "${cpu[${programs[0]}]}" "${cpu[${programs[1]}]}"
row "resident memory, KiB" "%12d" "${kb[${programs[0]}]}" "${kb[${programs[1]}]}"
echo "goal: ratios <= 1.3"
