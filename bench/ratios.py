#!/usr/bin/env python3
"""Prints the entry list benchmark's medians as tables: each variant's wall
and CPU time next to the raw engine's on the same diary, the record set's memory next to
its texts, and what the schema's index on entry(ts) saves.

Usage: ratios.py RESULT.json  (written by bench_record_set --benchmark_out=...)
"""

import json
import statistics
import sys
from collections import defaultdict

# The goals the record set is held to.
TIME_GOAL = 1.3
MEMORY_GOAL = 2.0

VARIANTS = ["RawStep", "RecordSetQuery", "SqliteCli"]


def parse_name(run_name):
    """'RecordSetQuery/100000/no_ts_index/real_time' -> ('RecordSetQuery', 100000, True):
    the last item tells the runs on a copy without the index on entry(ts)."""
    parts = [p for p in run_name.split("/") if p not in ("real_time", "manual_time")]
    return parts[0], int(parts[1]), len(parts) > 2 and parts[2] == "no_ts_index"


def load(path):
    """Median time (ms) and counters of every benchmark, from the median
    aggregate when there were repetitions, else from the runs themselves."""
    with open(path) as f:
        data = json.load(f)
    runs = defaultdict(list)
    medians = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            continue
        key = parse_name(b["run_name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[key] = b
        else:
            runs[key].append(b)
    result = {}
    for key, reps in runs.items():
        if key in medians:
            chosen = medians[key]
            wall = chosen["real_time"]
            cpu = chosen["cpu_time"]
        else:
            chosen = reps[0]
            wall = statistics.median(r["real_time"] for r in reps)
            cpu = statistics.median(r["cpu_time"] for r in reps)
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[chosen["time_unit"]]
        # The parent only waits for the command line; its child's own time counts.
        cpu_ms = chosen["child_cpu_ms"] if "child_cpu_ms" in chosen else cpu * scale
        result[key] = {"ms": wall * scale, "cpu_ms": cpu_ms, "reps": len(reps), "counters": chosen}
    return data.get("context", {}), result


def fmt_ms(ms):
    return f"{ms:.1f}" if ms >= 10 else f"{ms:.2f}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, results = load(sys.argv[1])
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    sizes = sorted({entries for (_, entries, _) in results})
    misses = []
    for entries in sizes:
        raw = results.get(("RawStep", entries, False))
        print(f"\n## {entries} entries")
        print("| variant | wall ms | x RawStep | CPU ms | CPU x RawStep | rows | held bytes | text bytes | held/text |")
        print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
        for variant in VARIANTS:
            r = results.get((variant, entries, False))
            if r is None:
                continue
            c = r["counters"]
            ratio = r["ms"] / raw["ms"] if raw else float("nan")
            cpu_ratio = r["cpu_ms"] / raw["cpu_ms"] if raw else float("nan")
            held = c.get("held_bytes")
            text = c.get("text_bytes")
            memory = c.get("memory_ratio")
            print(f"| {variant} | {fmt_ms(r['ms'])} | {ratio:.2f} | {fmt_ms(r['cpu_ms'])} | {cpu_ratio:.2f} | "
                  f"{int(c.get('rows', 0))} | "
                  f"{int(held) if held else ''} | {int(text) if text else ''} | "
                  f"{f'{memory:.2f}' if memory else ''} |")
            if variant == "RecordSetQuery":
                if ratio > TIME_GOAL:
                    misses.append(f"{entries}: RecordSetQuery is {ratio:.2f}x RawStep in wall time "
                                  f"({cpu_ratio:.2f}x in CPU time; goal {TIME_GOAL}x)")
                if memory and memory > MEMORY_GOAL:
                    misses.append(f"{entries}: held/text is {memory:.2f} (goal {MEMORY_GOAL})")
        rs = results.get(("RecordSetQuery", entries, False))
        if rs and raw and raw["counters"].get("text_bytes"):
            held = rs["counters"]["held_bytes"]
            engine_text = raw["counters"]["text_bytes"]
            print(f"\nheld bytes / the engine's own texts ({int(engine_text)} bytes): {held / engine_text:.2f}")

    indexed = [e for e in sizes if ("RawStep", e, True) in results or ("RecordSetQuery", e, True) in results]
    if indexed:
        print("\n## index on entry(ts)")
        print("| entries | variant | without index ms | with index ms | with / without | CPU with / without |")
        print("|---:|---|---:|---:|---:|---:|")
        for entries in indexed:
            for variant in ("RawStep", "RecordSetQuery"):
                plain = results.get((variant, entries, True))
                index = results.get((variant, entries, False))
                if plain and index:
                    print(f"| {entries} | {variant} | {fmt_ms(plain['ms'])} | {fmt_ms(index['ms'])} | "
                          f"{index['ms'] / plain['ms']:.2f} | {index['cpu_ms'] / plain['cpu_ms']:.2f} |")

    print("\n## goals")
    if misses:
        for miss in misses:
            print(f"MISSED {miss}")
    else:
        print(f"met: RecordSetQuery within {TIME_GOAL}x RawStep and held/text within {MEMORY_GOAL} at every size")


if __name__ == "__main__":
    main()
