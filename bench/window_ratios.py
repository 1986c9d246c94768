#!/usr/bin/env python3
"""Prints the main window benchmark's medians as tables: each window step (the
list, the opening, the search) next to the raw engine stepping the same
statements by turns with it, and the form reset and the suggestion on a large
diary next to a small one.

Usage: window_ratios.py RESULT.json  (written by bench_main_window --benchmark_out=...)
"""

import sys

from ratios import fmt_ms, load

# The goals the window is held to.
LIST_GOAL = 1.3  # LoadEntryList / RawEntryList, at every size
SEARCH_GOAL = 1.3  # SearchEntries and SearchNoMatch / the raw engine on the same statement, at every size
GROWTH_GOAL = 3.0  # LoadChoices and SuggestLocations, largest diary / smallest

# Counters every run must show, or the step did not do what it should.
EXPECTED = {
    "Opening": {"boxes": 1, "names": 3},
    "LoadChoices": {"medicines": 5, "locations": 8, "preselected": 1},
    "SuggestLocations": {"names": 3},
}


def counter(r, name):
    return r["counters"].get(name, float("nan")) if r else float("nan")


def growth(r, base, name=None):
    """How many times the step at one size takes its time at the smallest."""
    if not r or not base:
        return float("nan")
    if name is None:
        return r["ms"] / base["ms"]
    return counter(r, name) / counter(base, name)


def ms(value):
    return "" if value != value else fmt_ms(value)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    context, found = load(sys.argv[1])
    results = {(variant, entries): r for (variant, entries, _), r in found.items()}
    print(f"# {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs, "
          f"load average {context.get('load_avg', '?')}")
    print("medians over the repetitions; raw = the engine alone on the same statements, "
          "timed by turns with the window step; x raw = median of the repetitions' ratios")
    misses = []
    checks = []
    for (variant, entries), r in sorted(results.items()):
        counters = r["counters"]
        for name, value in EXPECTED.get(variant, {}).items():
            if counters.get(name) != value:
                checks.append(f"{variant}/{entries}: {name} = {counters.get(name)}, expected {value}")
        if variant in ("LoadEntryList", "Opening", "RecordSetEntryList") and counters.get("rows") != entries:
            checks.append(f"{variant}/{entries}: rows = {counters.get('rows')}, expected {entries}")
        # The list shows what the engine found; a search that finds nothing lists nothing.
        if variant in ("SearchEntries", "SearchNoMatch") and counters.get("rows") != counters.get("raw_rows"):
            checks.append(f"{variant}/{entries}: rows = {counters.get('rows')}, "
                          f"the raw engine found {counters.get('raw_rows')}")
        if variant == "SearchNoMatch" and counters.get("rows") != 0:
            checks.append(f"{variant}/{entries}: rows = {counters.get('rows')}, expected 0")
        if variant == "SearchEntries" and not counters.get("rows"):
            checks.append(f"{variant}/{entries}: found nothing")

    list_sizes = sorted({e for (v, e) in results if v in ("LoadEntryList", "RecordSetEntryList", "Opening")})
    if list_sizes:
        print("\n## entry list and opening (wall ms)")
        print(f"| entries | raw list | LoadEntryList | x raw (goal <= {LIST_GOAL}) | CPU x raw | "
              "RecordSetEntryList | x raw | CPU x raw | raw opening | Opening | x raw | CPU x raw |")
        print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
        for entries in list_sizes:
            row = [str(entries)]
            for variant in ("LoadEntryList", "RecordSetEntryList", "Opening"):
                r = results.get((variant, entries))
                if variant != "RecordSetEntryList":
                    row.append(ms(counter(r, "raw_ms")))
                row += [ms(r["ms"]) if r else "", f"{counter(r, 'x_raw'):.2f}", f"{counter(r, 'cpu_x_raw'):.2f}"]
            print("| " + " | ".join(row) + " |")
            window = results.get(("LoadEntryList", entries))
            if window and counter(window, "x_raw") > LIST_GOAL:
                misses.append(f"{entries}: LoadEntryList is {counter(window, 'x_raw'):.2f}x the raw engine "
                              f"(CPU {counter(window, 'cpu_x_raw'):.2f}x; goal {LIST_GOAL}x)")

    search_sizes = sorted({e for (v, e) in results if v in ("SearchEntries", "SearchNoMatch")})
    if search_sizes:
        print("\n## search (wall ms; rows = entries the search lists)")
        print(f"| entries | raw search | SearchEntries | x raw (goal <= {SEARCH_GOAL}) | CPU x raw | rows | "
              f"raw no match | SearchNoMatch | x raw (goal <= {SEARCH_GOAL}) | CPU x raw |")
        print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
        for entries in search_sizes:
            row = [str(entries)]
            for variant in ("SearchEntries", "SearchNoMatch"):
                r = results.get((variant, entries))
                row += [ms(counter(r, "raw_ms")), ms(r["ms"]) if r else "", f"{counter(r, 'x_raw'):.2f}",
                        f"{counter(r, 'cpu_x_raw'):.2f}"]
                if variant == "SearchEntries":
                    row.append(f"{counter(r, 'rows'):.0f}")
                if r and counter(r, "x_raw") > SEARCH_GOAL:
                    misses.append(f"{entries}: {variant} is {counter(r, 'x_raw'):.2f}x the raw engine "
                                  f"(CPU {counter(r, 'cpu_x_raw'):.2f}x; goal {SEARCH_GOAL}x)")
            print("| " + " | ".join(row) + " |")

    reset_sizes = sorted({e for (v, e) in results if v in ("LoadChoices", "SuggestLocations")})
    if reset_sizes:
        smallest = reset_sizes[0]
        print(f"\n## form reset and suggestion (wall ms; /{smallest} = times the same step at {smallest} entries)")
        print(f"| entries | raw reset | LoadChoices | x raw | CPU x raw | /{smallest} | CPU /{smallest} | "
              f"raw suggestion | SuggestLocations | x raw | CPU x raw | /{smallest} | CPU /{smallest} |")
        print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
        for entries in reset_sizes:
            row = [str(entries)]
            for variant in ("LoadChoices", "SuggestLocations"):
                r = results.get((variant, entries))
                base = results.get((variant, smallest))
                row += [ms(counter(r, "raw_ms")), ms(r["ms"]) if r else "", f"{counter(r, 'x_raw'):.2f}",
                        f"{counter(r, 'cpu_x_raw'):.2f}", f"{growth(r, base):.2f}",
                        f"{growth(r, base, 'cpu_ms'):.2f}"]
            print("| " + " | ".join(row) + " |")
        largest = reset_sizes[-1]
        if largest != smallest:
            print(f"\n{largest} / {smallest} entries (goal <= {GROWTH_GOAL} for the window steps):")
            for variant in ("LoadChoices", "SuggestLocations"):
                r = results.get((variant, largest))
                base = results.get((variant, smallest))
                wall = growth(r, base)
                print(f"  {variant}: wall {wall:.2f}, CPU {growth(r, base, 'cpu_ms'):.2f}; "
                      f"its raw engine: wall {growth(r, base, 'raw_ms'):.2f}, "
                      f"CPU {growth(r, base, 'raw_cpu_ms'):.2f}")
                if wall > GROWTH_GOAL:
                    misses.append(f"{variant} at {largest} is {wall:.2f}x its time at {smallest} "
                                  f"(goal {GROWTH_GOAL}x)")

    print("\n## goals")
    for check in checks:
        print(f"CHECK {check}")
    if misses:
        for miss in misses:
            print(f"MISSED {miss}")
    else:
        print(f"met: LoadEntryList and the searches within {LIST_GOAL}x the raw engine at every size, "
              f"the form reset and the suggestion within {GROWTH_GOAL}x of the smallest diary")


if __name__ == "__main__":
    main()
