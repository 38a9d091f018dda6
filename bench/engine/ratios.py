#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the engine/muParser table from bench_engine's JSON output (median CPU times).

Usage: bench_engine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
           --benchmark_format=json > bench.json && python3 ratios.py bench.json
"""
import json
import sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {b["run_name"]: b for b in runs if b.get("aggregate_name", "median") == "median"}
print("| line | engine ns | muParser ns | muParser / engine | engine allocs in evaluation |")
print("|---|---|---|---|---|")
for name in ["short", "medium", "long255", "sum40"]:
    engine, mu = median["Engine/" + name], median["MuParser/" + name]
    ratio = mu["cpu_time"] / engine["cpu_time"]
    print(f"| {name} | {engine['cpu_time']:.0f} | {mu['cpu_time']:.0f} | {ratio:.1f}x "
          f"| {engine['eval_allocs']:.0f} |")
