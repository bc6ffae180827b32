#!/usr/bin/env python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""Turns the results of bench_tessary, peer.py and bench_memory into one table.

report.py RESULTS_DIR   reads bench.json, peer.json, memory.json and, when present, rounds.json
                        and callgrind.json from RESULTS_DIR
"""

import json
import math
import os
import statistics
import sys

# peer.py, beside this script, holds the operations compared with the peer.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from peer import COMPARED  # noqa: E402

FLOORS = {
    "Load/fromData/": "Floor/fromData/",
    "Load/fromFile/": "Floor/fromFile/",
    "Bundle/list/": "Floor/bundleList/",
    "Bundle/load/": "Floor/bundleLoad/",
    "Image/first": "Floor/image",
}

SERIES = {
    "pass.json size (KiB)": [("Scaling/json-%d.pkpass" % k, k) for k in (64, 128, 256, 512, 1024)],
    "strings per language": [("Scaling/strings-%d.pkpass" % n, n)
                             for n in (1250, 2500, 5000, 10000, 20000)],
    "bundle members": [("Bundle/load/bundle-%d.pkpasses" % n, n) for n in (10, 100, 1000)],
}


def medians(bench):
    """Median real time per benchmark, in ns."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    result = {}
    for run in bench["benchmarks"]:
        if run.get("aggregate_name", "median") != "median":
            continue
        name = run.get("run_name", run["name"])
        result[name] = run["real_time"] * scale[run["time_unit"]]
    return result


def duration(ns):
    if ns is None:
        return "-"
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            return "%.3g %s" % (ns / size, unit)
    return "%.3g ns" % ns


def ratio(value):
    return "-" if value is None else "%.2fx" % value


def exponent(points):
    xs = [math.log(x) for _, x in points]
    ys = [math.log(t) for t, _ in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def floor_name(name):
    for prefix, floor in FLOORS.items():
        if name.startswith(prefix):
            return floor + name[len(prefix):]
    return None


def print_table(rows):
    widths = [max(len(str(row[i])) for row in rows) for i in range(len(rows[0]))]
    for index, row in enumerate(rows):
        print("| " + " | ".join(str(cell).ljust(widths[i]) for i, cell in enumerate(row)) + " |")
        if index == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")


def read_rounds(path):
    """Pairs of (library times, peer times), one pair per round in which the two took turns."""
    if not os.path.exists(path):
        return []
    library, pairs = None, []
    with open(path) as data:
        for line in data:
            if not line.strip():
                continue
            entry = json.loads(line)
            if "library" in entry:
                library = medians(entry["library"])
            elif library is not None:
                pairs.append((library, entry["peer"]))
                library = None
    return pairs


def spread(values):
    return "%.2fx (%.2f-%.2f)" % (statistics.median(values), min(values), max(values))


def print_peer_rounds(pairs, goals):
    """The goals against the peer, from rounds of library and peer in turns."""
    print("\nAgainst the Python peer, %d rounds in turns (median of the rounds' ratios, lowest-"
          "highest); the floor does no field reads:" % len(pairs))
    rows = [("Operation", "Ours", "Peer", "Peer / ours", "Floor", "Peer / floor")]
    for compared in COMPARED:
        name, floor = compared.name, compared.floor
        # A --filter run may leave out what a goal compares.
        if not all(name in library and floor in library and name in peer
                   for library, peer in pairs):
            continue
        ours = [library[name] for library, _ in pairs]
        floors = [library[floor] for library, _ in pairs]
        peers = [peer[name] for _, peer in pairs]
        ratios = [p / o for p, o in zip(peers, ours)]
        floor_ratios = [p / f for p, f in zip(peers, floors)]
        rows.append((name, duration(statistics.median(ours)), duration(statistics.median(peers)),
                     spread(ratios), duration(statistics.median(floors)), spread(floor_ratios)))
        value = statistics.median(ratios)
        goals.append((compared.goal, value >= compared.limit, "%.2fx (the floor: %.2fx)"
                      % (value, statistics.median(floor_ratios))))
    print_table(rows)


def main():
    folder = sys.argv[1]
    with open(os.path.join(folder, "bench.json")) as data:
        times = medians(json.load(data))
    with open(os.path.join(folder, "peer.json")) as data:
        peer = json.load(data)
    memory = {}
    with open(os.path.join(folder, "memory.json")) as data:
        for line in data:
            if line.strip():
                entry = json.loads(line)
                memory[entry["mode"]] = entry

    pairs = read_rounds(os.path.join(folder, "rounds.json"))
    in_turns = bool(pairs)
    if not pairs:
        # No rounds in turns: the main run's medians, library and peer timed minutes apart.
        pairs = [(times, peer)]

    header = ("Operation", "Time", "Floor", "Ratio to floor", "Peer", "Peer / ours", "Peak memory")
    rows = [header]
    goals = []
    for name, ns in times.items():
        if name.startswith(("Floor", "Scaling")):
            continue
        floor = times.get(floor_name(name) or "")
        peer_ns = peer.get(name)
        rows.append((name, duration(ns), duration(floor), ratio(floor and ns / floor),
                     duration(peer_ns), ratio(peer_ns and peer_ns / ns), "-"))
    # Loading with the strings against loading the same package without its language folders.
    catalog_names = ("Load/fromData/typical.pkpass", "Load/fromData/bare.pkpass",
                     "FloorSplit/strings/typical.pkpass")
    if all(name in times for name in catalog_names):
        typical, bare, catalog_floor = (times[name] for name in catalog_names)
        catalog = typical - bare
        rows.append(("Catalog build (typical, derived)", duration(catalog),
                     duration(catalog_floor), ratio(catalog / catalog_floor), "-", "-", "-"))

    floor_memory = memory["floor"]
    for mode in ("files", "bytes"):
        entry = memory[mode]
        per_pass = entry["peakRssDeltaKiB"] / entry["count"]
        floor_per_pass = floor_memory["peakRssDeltaKiB"] / floor_memory["count"]
        rows.append(("1000 passes from %s, per pass" % mode, "-",
                     "%.1f KiB" % floor_per_pass, ratio(per_pass / floor_per_pass), "-", "-",
                     "%.1f KiB (%d KiB total)" % (per_pass, entry["peakRssDeltaKiB"])))
    print_table(rows)
    if in_turns:
        print("The peer figures above come from one peer run after the library's; the goals use "
              "the rounds in turns below.")

    print("\nFloor of loading, split (median):")
    split_rows = [("Package", "Archive open", "Inflate pass.json", "Parse pass.json",
                   "Inflate + decode strings")]
    for package in ("typical.pkpass", "large.pkpass"):
        names = ["FloorSplit/%s/%s" % (part, package)
                 for part in ("open", "inflateJson", "parseJson", "strings")]
        if not all(name in times for name in names):
            continue
        parts = [times[name] for name in names]
        total = sum(parts)
        split_rows.append([package] + ["%s (%d %%)" % (duration(p), round(100 * p / total))
                                       for p in parts])
    print_table(split_rows)

    print("\nScaling (fitted exponent of time against size):")
    scaling_rows = [("Series", "Points", "Exponent")]
    for series, points in SERIES.items():
        present = [(times[name], x) for name, x in points if name in times]
        if len(present) >= 2:
            value = exponent(present)
            scaling_rows.append((series, " ".join(duration(t) for t, _ in present),
                                 "%.2f" % value))
            goals.append(("exponent %s <= 1.1" % series, value <= 1.1, "%.2f" % value))
    print_table(scaling_rows)

    def goal(text, name, floor, limit):
        if name not in times or floor not in times:
            return
        value = times[name] / times[floor]
        goals.append((text, value <= limit, "%.2fx" % value))


    goal("typical load within 1.3x of floor", "Load/fromData/typical.pkpass",
         "Floor/fromData/typical.pkpass", 1.3)
    goal("typical load from file within 1.3x of floor", "Load/fromFile/typical.pkpass",
         "Floor/fromFile/typical.pkpass", 1.3)
    goal("bundle of 100 within 1.3x of floor", "Bundle/load/bundle-100.pkpasses",
         "Floor/bundleLoad/bundle-100.pkpasses", 1.3)
    goal("first image within 1.3x of floor", "Image/first", "Floor/image", 1.3)
    if "Image/cached" in times:
        cached = times["Image/cached"]
        goals.append(("cached image under 1 µs", cached < 1000, duration(cached)))
    print_peer_rounds(pairs, goals)
    bytes_mode = memory["bytes"]["peakRssDeltaKiB"] / floor_memory["peakRssDeltaKiB"]
    goals.append(("memory per pass within 1.5x of package + JSON", bytes_mode <= 1.5,
                  "%.2fx" % bytes_mode))

    counts_path = os.path.join(folder, "callgrind.json")
    if os.path.exists(counts_path):
        with open(counts_path) as data:
            counts = json.load(data)
        print("\nInstructions per call (callgrind):")
        count_rows = [("Operation", "Library", "Floor", "Ratio to floor")]
        for operation, text in (("load", "Load typical pass"), ("bundle", "Load bundle of 10")):
            library, floor = counts[operation], counts[operation + "Floor"]
            count_rows.append((text, "{:,}".format(library), "{:,}".format(floor),
                               "%.2fx" % (library / floor)))
        # Both image runs load a fresh pass first, so its load is taken off.
        image = counts["image"] - counts["load"]
        image_floor = counts["imageFloor"] - counts["load"]
        count_rows.append(("First image (strip@2x)", "{:,}".format(image),
                           "{:,}".format(image_floor), "%.2fx" % (image / image_floor)))
        print_table(count_rows)
        print("\nInstructions per call against the Python peer (callgrind; the interpreter counted"
              " whole):")
        peer_rows = [("Operation", "Library", "Peer", "Peer / ours", "Floor", "Peer / floor")]
        for compared in COMPARED:
            library, other = counts[compared.count], counts["peer " + compared.count]
            floor = counts[compared.floor_count]
            peer_rows.append((compared.counted, "{:,}".format(library), "{:,}".format(other),
                              "%.2fx" % (other / library), "{:,}".format(floor),
                              "%.2fx" % (other / floor)))
        print_table(peer_rows)

    print("\nGoals:")
    print_table([("Goal", "Met", "Value")] + [(text, "yes" if met else "NO", value)
                                            for text, met, value in goals])


if __name__ == "__main__":
    main()
