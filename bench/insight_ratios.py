#!/usr/bin/env python3
"""Prints the statistics benchmark's medians as a table: ReadPeriod +
ComputeInsight over the whole diary next to the raw engine stepping the same
statements by turns with it.

Usage: insight_ratios.py RESULT.json  (written by bench_insight --benchmark_out=...)
"""

import sys

from ratios import fmt_ms, load

GOAL = 1.5  # ReadPeriod + ComputeInsight / the raw engine, at every size


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, found = load(sys.argv[1])
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    print("medians over the repetitions; raw = the engine alone stepping the same four statements, "
          "timed by turns with ours; x raw = median of the repetitions' ratios")
    print(f"\n| entries | raw ms | ours ms | x raw (goal <= {GOAL}) | CPU x raw | ReadPeriod ms | "
          "ComputeInsight ms | readings |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|")
    misses = []
    checks = []
    for (variant, entries, _), r in sorted(found.items(), key=lambda item: item[0][1]):
        c = r["counters"]
        print(f"| {entries:,} | {fmt_ms(c['raw_ms'])} | {fmt_ms(r['ms'])} | {c['x_raw']:.2f} | "
              f"{c['cpu_x_raw']:.2f} | {fmt_ms(c['read_ms'])} | {fmt_ms(c['compute_ms'])} | "
              f"{int(c['readings']):,} |".replace(",", " "))
        # Every entry of the diary is in the period, and ours read what the engine stepped.
        if c["rows"] != entries or c["raw_rows"] != entries:
            checks.append(f"{entries}: rows = {c['rows']}, raw rows = {c['raw_rows']}, expected {entries}")
        if c["x_raw"] > GOAL:
            misses.append(f"{entries}: {c['x_raw']:.2f}x the raw engine (CPU {c['cpu_x_raw']:.2f}x; goal {GOAL}x)")
    print("\n## goals")
    for check in checks:
        print(f"CHECK {check}")
    for miss in misses:
        print(f"MISSED {miss}")
    if not misses and not checks:
        print(f"met: ReadPeriod + ComputeInsight within {GOAL}x the raw engine at every size")


if __name__ == "__main__":
    main()
