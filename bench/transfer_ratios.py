#!/usr/bin/env python3
"""Prints the transfer benchmark's medians as a table: tresvane-db export next
to sqlite3 -csv of the same rows, tresvane-db import next to sqlite3 .import of
the same CSV into a table, tresvane-db import of a Dexcom Clarity export next to
sqlite3 .import of the same readings as plain CSV and of the same file, with
the peak memory of each process.

Usage: transfer_ratios.py RESULT.json  (written by bench_transfer --benchmark_out=...)
"""

import sys

from ratios import load

# ImportForeign's command line reads the readings alone as a plain CSV; ImportForeignFile's the same
# Clarity file, every column, so both parse the same bytes.
GOALS = {"Export": 1.5, "Import": 2.0, "ImportForeign": 2.0, "ImportForeignFile": 2.0}
# The size each goal is held at: the diaries' million entries, a year of sensor readings.
GOAL_SIZE = {"Export": 1000000, "Import": 1000000, "ImportForeign": 105120, "ImportForeignFile": 105120}
# A tenth of the year of readings: the foreign import's peak may not grow by more
# than this from it to the whole year (the file grows by 6.5 MB).
FOREIGN_GROWTH_GOAL_MB = 2.0
# Peak memory above tresvane-db's own on an empty diary (or a file of no rows).
FLAT_GOAL_MB = 64.0


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, found = load(sys.argv[1])
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    print("medians over the repetitions; each iteration runs tresvane-db and the sqlite3 command line by turns")
    print("\n| what | entries | tresvane-db ms | sqlite3 ms | x sqlite3 | CPU x | tresvane-db peak MB | "
          "sqlite3 peak MB | empty peak MB |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    misses = []
    for (variant, entries, _), r in sorted(found.items(), key=lambda item: (item[0][0], item[0][1])):
        c = r["counters"]
        print(f"| {variant} | {entries:,} | {r['ms']:.0f} | {c['cli_ms']:.0f} | {c['x_cli']:.2f} | "
              f"{c['cpu_x_cli']:.2f} | {c['ours_peak_mb']:.1f} | {c['cli_peak_mb']:.1f} | "
              f"{c['empty_peak_mb']:.1f} |".replace(",", " "))
        if entries == GOAL_SIZE.get(variant):
            if c["x_cli"] > GOALS[variant]:
                misses.append(f"{variant} at {entries:,} takes {c['x_cli']:.2f}x sqlite3 (goal {GOALS[variant]}x)")
            if c["ours_peak_mb"] - c["empty_peak_mb"] > FLAT_GOAL_MB:
                misses.append(f"{variant} at {entries:,} peaks {c['ours_peak_mb'] - c['empty_peak_mb']:.0f} MB "
                              f"above empty (goal {FLAT_GOAL_MB:.0f} MB)")
    foreign = {entries: r for (variant, entries, _), r in found.items() if variant == "ImportForeign"}
    if len(foreign) >= 2:
        small, large = min(foreign), max(foreign)
        grown = foreign[large]["counters"]["ours_peak_mb"] - foreign[small]["counters"]["ours_peak_mb"]
        per_row = grown * 1024 * 1024 / (large - small)
        print(f"\nImportForeign peak memory: {foreign[small]['counters']['ours_peak_mb']:.1f} MB at {small:,} "
              f"readings, {foreign[large]['counters']['ours_peak_mb']:.1f} MB at {large:,} "
              f"({grown:+.1f} MB, {per_row:.1f} bytes per further reading; "
              f"no readings: {foreign[large]['counters']['empty_peak_mb']:.1f} MB)".replace(",", " "))
        if grown > FOREIGN_GROWTH_GOAL_MB:
            misses.append(f"ImportForeign peaks {grown:.1f} MB higher at {large:,} readings than at {small:,} "
                          f"(goal {FOREIGN_GROWTH_GOAL_MB:.0f} MB)")
    print("\n## goals")
    for miss in misses:
        print(f"MISSED {miss}")
    if not misses:
        print("met: export within 1.5x and import within 2x of sqlite3 at 1M, the Clarity import within 2x at a "
              "year of readings, peak memory within 64 MB of empty and flat across the readings' sizes")


if __name__ == "__main__":
    main()
