#!/usr/bin/env python3
"""The figures of a period computed independently of the program: the diary
read with Python's own sqlite3 module and datetime, the statistics with its
statistics module. Prints one JSON object.

Usage: expected_figures.py DIARY FIRST_DAY LAST_DAY TODAY   (days as YYYY-MM-DD; mg/dL, default bounds)
"""

import collections
import datetime
import json
import sqlite3
import statistics
import sys

VERY_LOW, LOW, HIGH, VERY_HIGH = 54, 70, 180, 250


def day(text):
    return datetime.date.fromisoformat(text)


def quartiles(values):
    if len(values) == 1:  # statistics.quantiles wants two before Python 3.13
        return values * 3
    return statistics.quantiles(values, n=4, method="inclusive")


def range_of(value):
    if value < VERY_LOW:
        return 0
    if value < LOW:
        return 1
    if value <= HIGH:
        return 2
    return 3 if value <= VERY_HIGH else 4


def insulin(period):
    """Insulin per day: rapid is bolus, long basal; mixed, and units whose medicine
    row is missing, count in the total only; other medicines are no insulin."""
    daily = collections.defaultdict(lambda: {"basal": 0.0, "bolus": 0.0, "rest": 0.0})
    doses = not_insulin = 0
    for s, r in period:
        dose, medicine_id, kind = r[8], r[9], r[10]
        if dose is None or dose <= 0:
            continue
        if medicine_id is None:
            part = "rest"
        else:
            part = {"rapid": "bolus", "long": "basal", "mixed": "rest"}.get(kind)
        if part is None:
            not_insulin += 1
            continue
        doses += 1
        daily[s.date()][part] += float(dose)
    totals = [sum(d.values()) for d in daily.values()]
    total = sum(totals)
    basal = sum(d["basal"] for d in daily.values())
    bolus = sum(d["bolus"] for d in daily.values())
    known = basal > 0 or bolus > 0
    return {
        "doses": doses,
        "notInsulin": not_insulin,
        "days": len(daily),
        "mean": statistics.fmean(totals) if totals else None,
        "lowest": min(totals) if totals else None,
        "highest": max(totals) if totals else None,
        "basalPercent": 100 * basal / total if known else None,
        "bolusPercent": 100 * bolus / total if known else None,
        "mixedOrUnknownPercent": 100 * sum(d["rest"] for d in daily.values()) / total if total else 0,
        "daily": [[d.isoformat(), v["basal"], v["bolus"], v["rest"]] for d, v in sorted(daily.items())],
    }


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    path, first, last, today = sys.argv[1], day(sys.argv[2]), day(sys.argv[3]), day(sys.argv[4])
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    rows = db.execute(
        "SELECT e.ts, m.name, l.name, e.plvl, e.plvlprv, e.rtime, e.rlvl, e.locid, e.dose, m.id, m.kind "
        "FROM entry e LEFT JOIN medtype m ON m.id = e.medid LEFT JOIN medlocation l ON l.id = e.locid").fetchall()
    stamps = [(datetime.datetime.strptime(r[0], "%Y-%m-%d %H:%M:%S"), r) for r in rows]
    first_entry = min(s.date() for s, _ in stamps)
    period = sorted(((s, r) for s, r in stamps if first <= s.date() <= last), key=lambda item: item[0])

    readings = [(s, float(r[3])) for s, r in period if r[3] is not None and r[3] > 0]
    values = [v for _, v in readings]
    days = max(0, (last - max(first, first_entry)).days + 1)
    by_day = collections.defaultdict(list)
    for s, v in readings:
        by_day[s.date()].append(v)
    entry_days = {s.date() for s, _ in period}
    bins = [[] for _ in range(8)]
    for s, v in readings:
        bins[s.hour // 3].append(v)
    ranges = [0] * 5
    for v in values:
        ranges[range_of(v)] += 1
    mean = statistics.fmean(values)
    stdev = statistics.stdev(values)

    last_use = {}
    for s, r in stamps:
        if s.date() <= last:
            last_use[r[7]] = max(last_use.get(r[7], s), s)
    # Site and medicine use are shares of the injections: entries naming a medicine or a site.
    injections = [r for _, r in period if r[1] or r[2]]
    site_counts = collections.Counter(r[2] or "" for r in injections)
    sites = []
    for site_id, name in db.execute("SELECT id, name FROM medlocation ORDER BY id"):
        used = last_use.get(site_id)
        sites.append({"name": name, "retired": name.startswith("-"), "entries": site_counts.pop(name, 0),
                      "lastUse": used.strftime("%Y-%m-%d %H:%M:%S") if used else None,
                      "days": (today - used.date()).days if used else None})
    for name, count in sorted(site_counts.items()):
        sites.append({"name": name, "retired": name.startswith("-"), "entries": count, "lastUse": None, "days": None})

    print(json.dumps({
        "insulin": insulin(period),
        "entries": len(period),
        "injections": len(injections),
        "daysInPeriod": days,
        "daysWithEntries": len(entry_days),
        "daysWithReadings": len(by_day),
        "count": len(values),
        "readingsPerDay": len(values) / days,
        "mean": mean,
        "median": statistics.median(values),
        "stdev": stdev,
        "cv": 100 * stdev / mean,
        "lowest": min(values),
        "highest": max(values),
        "gmi": 3.31 + 0.02392 * mean if len(by_day) >= 14 else None,
        "ranges": ranges,
        "bins": [{"count": len(b), "quartiles": quartiles(b) if b else None} for b in bins],
        "lows": [s.strftime("%Y-%m-%d %H:%M:%S") for s, v in readings if v < LOW],
        "veryLows": sum(1 for v in values if v < VERY_LOW),
        "a1c": [[s.strftime("%Y-%m-%d %H:%M:%S"), float(r[6])] for s, r in period if r[6] is not None and r[6] > 0],
        "carbs": sum(float(r[5] or 0) for _, r in period if (r[5] or 0) > 0) / len(entry_days),
        "calories": sum(float(r[4] or 0) for _, r in period if (r[4] or 0) > 0) / len(entry_days),
        "dailyMeans": [[d.isoformat(), statistics.fmean(v)] for d, v in sorted(by_day.items())],
        "sites": sites,
        "medicines": dict(collections.Counter(r[1] or "" for r in injections)),
    }))


if __name__ == "__main__":
    main()
