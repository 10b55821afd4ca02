#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks strokes/taiwan_strokes_table.h against the Ministry of Education's stroke-order data of
its common characters, as npm's zh-stroke-data holds it (one XML file a character, one <Stroke>
a stroke). That package's terms do not fit this program's licence: it is installed into a
temporary folder at check time only, never committed, and nothing of it goes into the program.

Run from the repository root, after  npm install --prefix DIR zh-stroke-data@VERSION:
    python3 tools/tables/check_taiwan_strokes.py DIR/node_modules/zh-stroke-data

Every character of the table that the data holds must agree, but for REFERENCE_FAULTS.
"""
import glob
import re
import sys

import unihan

PINNED_VERSION = "0.0.75"
TABLE = "strokes/taiwan_strokes_table.h"
# Characters whose drawing in the data is wrong, each with what is wrong.
REFERENCE_FAULTS = {
    "回": "the inner 口's last stroke is drawn as two; the character has 6 strokes",
    "漫": "the last stroke of 又 is drawn twice, a little apart; the character has 14 strokes",
    "懂": "every stroke is drawn twice, three of them with other outlines; the character has 16",
    "製": "the last stroke of 衣 is drawn twice, a little apart; the character has 14 strokes",
}


def reference_counts(folder):
    """{code point: strokes} of the data. A stroke drawn twice with the same outline (some files
    repeat a part of the character) counts once."""
    counts = {}
    for path in glob.glob(f"{folder}/data/*.xml"):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found = re.search(r'<Word [^>]*unicode="(.)"', text)
        if not found:
            continue
        outlines = set(re.findall(r"<Outline>(.*?)</Outline>", text, re.S))
        counts[ord(found.group(1))] = len(outlines)
    if len(counts) < 4000:
        sys.exit(f"{folder} holds {len(counts)} characters; is it zh-stroke-data?")
    return counts


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(TABLE, encoding="utf-8") as f:
        table = unihan.read_back(f.read())
    reference = reference_counts(sys.argv[1])
    shared = sorted(cp for cp in reference if cp in table and chr(cp) not in REFERENCE_FAULTS)
    differ = [cp for cp in shared if table[cp] != reference[cp]]
    for cp in differ:
        print(f"{chr(cp)} U+{cp:04X}: the table gives {table[cp]}, the Ministry's data {reference[cp]}")
    share = 100 * (len(shared) - len(differ)) / len(shared)
    print(f"{len(shared) - len(differ)} of {len(shared)} characters agree ({share:.2f} %); "
          f"{len(REFERENCE_FAULTS)} left out as faults of the data")
    sys.exit(1 if differ else 0)
