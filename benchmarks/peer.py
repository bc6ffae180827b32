#!/usr/bin/env python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""A short pass reader with nothing but the standard library, timed on the benchmark workloads.

It does what bench_tessary times under the same names: open the package, parse pass.json, read
the de.lproj strings, then (for ReadEverything) translate and convert every text, field, barcode
and colour. Prints one JSON object: operation name to the median time of one call in ns.

peer.py FOLDER [REPETITIONS]          times every operation
peer.py FOLDER --round                times only the operations compared in the goals, once each,
                                      for run-benchmarks to take turns with the library
peer.py FOLDER --count OPERATION N    runs one operation N times, for callgrind (see bench_count)
peer.py --names rounds|peer|counted   prints, for run-benchmarks, the compared operations as a
                                      benchmark filter, their bench_count names, or those names
                                      with their floors'
"""

import io
import collections
import json
import re
import statistics
import sys
import time
import zipfile
from datetime import datetime

STYLES = ("boardingPass", "coupon", "eventTicket", "generic", "storeCard")
GROUPS = ("auxiliaryFields", "backFields", "headerFields", "primaryFields", "secondaryFields")
COMMENT = re.compile(r"/\*.*?\*/|//[^\n]*\n", re.S)
QUOTED = re.compile(r'"((?:[^"\\]+|\\.)*)"', re.S)
ESCAPE = re.compile(r"\\(.)", re.S)
ESCAPES = {"\\": "\\", "n": "\n", "r": "\r"}
LANGUAGE = "de"


def decode_strings(data):
    if data[:1] == b"\n" or data[:3] == b"\xef\xbb\xbf" or (data[:1].isascii() and
                                                             chr(data[0]) in "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"):
        return data.decode("utf-8", "replace")
    return data.decode("utf-16-be", "replace")


def unescape(value):
    if "\\" not in value:
        return value
    return ESCAPE.sub(lambda m: ESCAPES.get(m.group(1), m.group(0)), value)


def scan_strings(text):
    quoted = QUOTED.findall(COMMENT.sub("", text))
    return {quoted[i]: unescape(quoted[i + 1]) for i in range(0, len(quoted) - 1, 2) if quoted[i]}


def load(data):
    archive = zipfile.ZipFile(io.BytesIO(data))
    obj = json.loads(archive.read("pass.json"))
    if not isinstance(obj, dict) or int(obj.get("formatVersion", 0)) > 1:
        return None
    style = next((key for key in STYLES if key in obj), None)
    if style is None:
        return None
    messages = {}
    names = set(archive.namelist())
    for folder in (LANGUAGE, "en"):
        name = folder + ".lproj/pass.strings"
        if name in names:
            data = archive.read(name)
            if len(data) >= 4:
                messages = scan_strings(decode_strings(data))
                if messages:
                    break
    return obj, style, messages


def iso_date(text):
    try:
        return datetime.fromisoformat(text)
    except (TypeError, ValueError):
        return None


def parse_color(text):
    if not isinstance(text, str):
        return None
    lower = text.lower()
    for prefix, count in (("rgb(", 3), ("rgba(", 4)):
        if lower.startswith(prefix):
            parts = text[len(prefix):-1].split(",")
            if len(parts) != count:
                return None
            values = [int(p) for p in parts[:3]]
            if count == 4:
                values.append(int(float(parts[3]) * 255))
            return tuple(values)
    return text


def read_everything(data):
    obj, style, messages = load(data)
    tr = lambda text: messages.get(text, text)
    result = [tr(obj.get("description", "")), tr(obj.get("organizationName", "")),
              tr(obj.get("logoText", "")), obj.get("passTypeIdentifier"), obj.get("serialNumber"),
              obj.get("authenticationToken"), iso_date(obj.get("relevantDate")),
              iso_date(obj.get("expirationDate")), obj.get("voided") is True]
    style_obj = obj.get(style, {})
    for group in GROUPS:
        for field in style_obj.get(group, []):
            value = field.get("attributedValue", field.get("value"))
            if isinstance(value, str):
                value = tr(value)
                value = iso_date(value) or value
            result.append((field.get("key"), tr(field.get("label", "")), value))
    for barcode in obj.get("barcodes", []):
        result.append((barcode.get("format"), barcode.get("message"), tr(barcode.get("altText", ""))))
    for key in ("backgroundColor", "foregroundColor", "labelColor"):
        result.append(parse_color(obj.get(key)))
    return result


def load_bundle(data):
    bundle = zipfile.ZipFile(io.BytesIO(data))
    for name in bundle.namelist():
        load(bundle.read(name))


def median_ns(function, argument, repetitions, budget=0.2):
    count = 1
    while True:
        start = time.perf_counter()
        for _ in range(count):
            function(argument)
        elapsed = time.perf_counter() - start
        if elapsed >= budget / 4 or count >= 1 << 20:
            break
        count *= 2
    count = max(1, int(count * budget / max(elapsed, 1e-9) / 4))
    samples = []
    for _ in range(repetitions):
        start = time.perf_counter()
        for _ in range(count):
            function(argument)
        samples.append((time.perf_counter() - start) / count * 1e9)
    return statistics.median(samples)


# The operations of the goals against the peer: their names in bench_tessary and bench_count,
# the same of the floor each is held against, the peer's function and workload, the goal and
# the row of the instruction counts.
Compared = collections.namedtuple(
    "Compared", "name count floor floor_count function file limit goal counted")
COMPARED = [
    Compared("ReadEverything/typical.pkpass", "readTypical", "Floor/fromData/typical.pkpass",
             "loadFloor", read_everything, "typical.pkpass", 3, "3x the peer, typical",
             "Read everything, typical pass"),
    Compared("ReadEverything/large.pkpass", "readLarge", "Floor/fromData/large.pkpass",
             "loadLargeFloor", read_everything, "large.pkpass", 6, "6x the peer, large",
             "Read everything, large pass"),
    Compared("Bundle/load/bundle-100.pkpasses", "bundle100",
             "Floor/bundleLoad/bundle-100.pkpasses", "bundle100Floor", load_bundle,
             "bundle-100.pkpasses", 4, "4x the peer, bundle of 100", "Load bundle of 100"),
]


def names(kind):
    if kind == "rounds":
        compared = [c.name for c in COMPARED] + [c.floor for c in COMPARED]
        return "^(%s)$" % "|".join(name.replace(".", r"\.") for name in compared)
    if kind == "peer":
        return " ".join(c.count for c in COMPARED)
    # The floors' names once each, in the order of the table.
    return " ".join(dict.fromkeys(name for c in COMPARED for name in (c.count, c.floor_count)))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--names":
        print(names(sys.argv[2]))
        return
    folder = sys.argv[1]

    def workload(name):
        with open(folder + "/" + name, "rb") as data:
            return data.read()

    if len(sys.argv) == 5 and sys.argv[2] == "--count":
        compared = next(c for c in COMPARED if c.count == sys.argv[3])
        argument = workload(compared.file)
        for _ in range(int(sys.argv[4])):
            compared.function(argument)
        return
    if len(sys.argv) == 3 and sys.argv[2] == "--round":
        results = {c.name: median_ns(c.function, workload(c.file), 1, budget=1.2)
                   for c in COMPARED}
        json.dump(results, sys.stdout)
        print()
        return
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5

    operations = {}
    for name in ("typical.pkpass", "large.pkpass"):
        operations["Load/fromData/" + name] = (load, workload(name))
        operations["ReadEverything/" + name] = (read_everything, workload(name))
    for name in ("bundle-10.pkpasses", "bundle-100.pkpasses", "bundle-1000.pkpasses"):
        operations["Bundle/load/" + name] = (load_bundle, workload(name))
    results = {name: median_ns(function, argument, repetitions)
               for name, (function, argument) in operations.items()}
    json.dump(results, sys.stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
