#!/usr/bin/env python3
"""Prints the entry operations benchmark's medians as a table: each statement of
a save, a recall and a delete on the diary of 1 000 000 entries next to the
same statement on the diary of 1 000, run by turns in every iteration.

Usage: entry_ops_ratios.py RESULT.json  (written by bench_entry_ops --benchmark_out=...)
"""

import sys

from ratios import load

GROWTH_GOAL = 3.0  # the 1M diary's time over the 1k diary's, every statement

# In the order the program runs them.
# StoreEntry and UpdateEntry: the save and the correction through the entry writer, values bound.
OPERATIONS = ["LookupMedicine", "LookupLocation", "Insert", "StoreEntry", "Update", "UpdateEntry", "Recall",
              "Delete"]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, found = load(sys.argv[1])
    results = {variant: r for (variant, _, _), r in found.items()}
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    print("medians over the repetitions; each iteration runs the statement on both diaries by turns; "
          "1M / 1k = median of the repetitions' ratios")
    print(f"\n| statement | 1k ms | 1M ms | 1M / 1k (goal <= {GROWTH_GOAL}) | 1k CPU ms | 1M CPU ms | CPU 1M / 1k |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    misses = []
    checks = []
    for variant in OPERATIONS:
        r = results.get(variant)
        if not r:
            continue
        c = r["counters"]
        print(f"| {variant} | {c['small_ms']:.3f} | {c['large_ms']:.3f} | {c['growth']:.2f} | "
              f"{c['small_cpu_ms']:.3f} | {c['large_cpu_ms']:.3f} | {c['cpu_growth']:.2f} |")
        if c["growth"] > GROWTH_GOAL:
            misses.append(f"{variant}: 1M takes {c['growth']:.2f}x the time at 1k "
                          f"(CPU {c['cpu_growth']:.2f}x; goal {GROWTH_GOAL}x)")
        for name, expected in (("small_entries_after", 1000), ("large_entries_after", 1000000)):
            if c.get(name) != expected:
                checks.append(f"{variant}: {name} = {c.get(name)}, expected {expected}")

    print("\n## goals")
    for check in checks:
        print(f"CHECK {check}")
    if misses:
        for miss in misses:
            print(f"MISSED {miss}")
    else:
        print(f"met: every statement within {GROWTH_GOAL}x at 1M of its time at 1k")


if __name__ == "__main__":
    main()
