#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first prompt and resident memory at rest: calcorella against a bare Qt window
# (QMainWindow, QPlainTextEdit, QStatusBar). Both probes stop at the same point, the first paint
# of the text edit that shows the prompt. They run alternately, in turns that swap which one goes
# first, after one unmeasured pair; the table shows medians side by side. When valgrind is
# installed, a last row counts the instructions each probe runs up to that point (callgrind), a
# figure that does not depend on the load of the machine.
#
#   bench/console/startup.sh [BUILD_DIR] [RUNS]      (default build/release, 15 runs)
#
# Runs on the offscreen platform unless QT_QPA_PLATFORM is set; STARTUP_INSTRUCTIONS=0 skips
# the instruction count.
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
probe() { START_NS=$(date +%s%N) "$build/bench/console/$1" 2>/dev/null; }

probe "${programs[0]}" >/dev/null
probe "${programs[1]}" >/dev/null
declare -A wall cpu kb
for ((i = 0; i < runs; i++)); do
  order=("${programs[@]}")
  ((i % 2)) && order=("${programs[1]}" "${programs[0]}")
  for program in "${order[@]}"; do
    read -r w c m < <(probe "$program")
    wall[$program]+="$w"$'\n'
    cpu[$program]+="$c"$'\n'
    kb[$program]+="$m"$'\n'
  done
done

instructions() { # millions of instructions of one probe up to the end point
  STARTUP_PROBE_NO_REST=1 START_NS=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$build/bench/console/$1" 2>&1 | awk '/Collected :/ { printf "%.1f\n", $NF / 1e6 }'
}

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
if [[ ${STARTUP_INSTRUCTIONS:-1} != 0 ]] && command -v valgrind >/dev/null; then
  row "instructions to it, M" "%12.1f" "$(instructions "${programs[0]}")" \
    "$(instructions "${programs[1]}")"
fi
echo "goal: ratios <= 1.3"
