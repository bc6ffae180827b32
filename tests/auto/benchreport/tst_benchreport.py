#!/usr/bin/env python3
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
"""benchmarks/report.py on the results of runs that timed only some benchmarks.

tst_benchreport.py REPORT_PY
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

REPORT = sys.argv.pop(1) if len(sys.argv) > 1 else None

MEMORY = [{"mode": mode, "count": 10, "peakRssDeltaKiB": 100} for mode in ("files", "bytes",
                                                                             "floor")]
PEER = {"ReadEverything/typical.pkpass": 9000.0, "Load/fromData/typical.pkpass": 8000.0}

# name, benchmarks timed (in ns), text the report must hold, text it must not hold
CASES = [
    ("accessors only", ["Accessors/texts"], ["| Accessors/texts"], ["Catalog build",
                                                                     "typical load within"]),
    ("load and its floor", ["Load/fromData/typical.pkpass", "Floor/fromData/typical.pkpass"],
     ["typical load within 1.3x of floor"], ["Catalog build", "cached image"]),
    ("read without floor", ["ReadEverything/typical.pkpass"], ["| ReadEverything/typical"],
     ["3x the peer", "| typical.pkpass"]),
    ("split of one package", ["FloorSplit/%s/large.pkpass" % part
                              for part in ("open", "inflateJson", "parseJson", "strings")],
     ["| large.pkpass"], ["| typical.pkpass"]),
]


def bench_json(names):
    return {"benchmarks": [{"name": name, "run_name": name, "aggregate_name": "median",
                            "real_time": 1000.0 + index, "time_unit": "ns"}
                           for index, name in enumerate(names)]}


def report(names):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "bench.json"), "w") as out:
            json.dump(bench_json(names), out)
        with open(os.path.join(folder, "peer.json"), "w") as out:
            json.dump(PEER, out)
        with open(os.path.join(folder, "memory.json"), "w") as out:
            out.write("".join(json.dumps(entry) + "\n" for entry in MEMORY))
        return subprocess.run([sys.executable, REPORT, folder], capture_output=True, text=True)


class TestPartialResults(unittest.TestCase):
    def test_skips_what_was_not_timed(self):
        for name, names, present, absent in CASES:
            with self.subTest(name):
                result = report(names)
                self.assertEqual(result.returncode, 0, result.stderr)
                for text in present:
                    self.assertIn(text, result.stdout)
                for text in absent:
                    self.assertNotIn(text, result.stdout)
                self.assertIn("memory per pass within 1.5x", result.stdout)


if __name__ == "__main__":
    unittest.main()
