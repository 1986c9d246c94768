#!/usr/bin/env python3
"""Prints the backup benchmark's medians as a table: VACUUM INTO alone and the
whole MakeBackup (copy, fsync, quick_check, table check, rename) next to the
sqlite3 command line's .backup of the same diary in the same iterations.

Usage: backup_ratios.py RESULT.json  (written by bench_backup --benchmark_out=...)
"""

import sys

from ratios import load

# The whole start-up backup of a diary of 100 000 entries, wall time.
ABSOLUTE_GOAL_MS = 5000.0
ABSOLUTE_GOAL_ENTRIES = 100000
# The same backup, check included, against the command line's .backup in the same run.
RATIO_GOAL = 1.3


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, found = load(sys.argv[1])
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    print("medians over the repetitions; each iteration runs ours and the command line by turns; "
          "x .backup = median of the repetitions' ratios")
    print("\n| entries | variant | ours ms | .backup ms | x .backup | ours CPU ms | .backup CPU ms | CPU x | copy bytes | .backup bytes |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    misses = []
    for (variant, entries, _), r in sorted(found.items(), key=lambda item: (item[0][1], item[0][0] != "VacuumInto")):
        c = r["counters"]
        print(f"| {entries:,} | {variant} | {r['ms']:.1f} | {c['cli_ms']:.1f} | {c['x_cli']:.2f} | "
              f"{c['ours_cpu_ms']:.1f} | {c['cli_cpu_ms']:.1f} | {c['cpu_x_cli']:.2f} | "
              f"{int(c['copy_bytes']):,} | {int(c['cli_bytes']):,} |".replace(",", " "))
        if variant == "MakeBackup" and entries == ABSOLUTE_GOAL_ENTRIES and r["ms"] > ABSOLUTE_GOAL_MS:
            misses.append(f"MakeBackup at {entries} entries takes {r['ms']:.0f} ms (goal {ABSOLUTE_GOAL_MS:.0f} ms)")
        if variant == "MakeBackup" and entries == ABSOLUTE_GOAL_ENTRIES and c["x_cli"] > RATIO_GOAL:
            misses.append(f"MakeBackup at {entries} entries takes {c['x_cli']:.2f}x .backup (goal {RATIO_GOAL}x)")
    print("\n## goals")
    for miss in misses:
        print(f"MISSED {miss}")
    if not misses:
        print(f"met: MakeBackup at {ABSOLUTE_GOAL_ENTRIES} entries within {ABSOLUTE_GOAL_MS:.0f} ms "
              f"and within {RATIO_GOAL}x .backup")


if __name__ == "__main__":
    main()
