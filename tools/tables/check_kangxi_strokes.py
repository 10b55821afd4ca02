#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Recomputes the 康熙 count of every character of the stroke table (strokes/stroke_groups.h) in
both scripts, and the form each is counted by, and fails unless strokes/kangxi_strokes_table.h
agrees. Written apart from gen_kangxi_strokes.py and sharing no code with it, so that a fault in
the one shows against the other.

Run from the repository root:  python3 tools/tables/check_kangxi_strokes.py  (needs Debian's opencc
and unicode-data)

The count, as this check makes it:
  - the form: in 简体 what kangxi_forms.tsv settles for the character, else OpenCC's s2tw of the
    character alone; in 繁體 the character itself when Big5 holds it (kBigFive), else the 简体 form;
  - the radical's strokes from its number, by how many of the 214 radicals each count holds;
  - plus the residual of kRSKangXi. A radical's own ideograph counts the radical's strokes; any
    other character whose residual is 0 or less is a radical's form, counted as written
    (kTotalStrokes).
"""
import bz2
import re
import subprocess
import sys

UNICODE = "/usr/share/unicode"
VERSION = "15.0.0"
TABLE = "strokes/stroke_groups.h"
COUNTS = "strokes/kangxi_strokes_table.h"
REVIEWED = "tools/tables/kangxi_forms.tsv"
# How many of the 214 radicals have 1, 2, 3, ... 17 strokes, in the dictionary's order.
RADICALS_OF_EACH_COUNT = [6, 23, 31, 34, 23, 29, 20, 9, 11, 8, 6, 4, 4, 2, 1, 2, 1]
BIAS = ord("#")


def radical_strokes():
    strokes = {}
    number = 0
    for count, radicals in enumerate(RADICALS_OF_EACH_COUNT, start=1):
        for _ in range(radicals):
            number += 1
            strokes[number] = count
    assert number == 214
    return strokes


def unihan(file, field):
    values = {}
    with bz2.open(f"{UNICODE}/Unihan_{file}.txt.bz2", "rt", encoding="utf-8") as f:
        text = f.read()
    if f"Unicode version: {VERSION}" not in text[:400]:
        sys.exit(f"Unihan_{file} is not of Unicode {VERSION}")
    for cp, value in re.findall(rf"^U\+([0-9A-F]+)\t{field}\t(.*)$", text, re.M):
        values[chr(int(cp, 16))] = value
    return values


def radical_ideographs():
    ideographs = {}
    with open(f"{UNICODE}/CJKRadicals.txt", encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^(\d+); [0-9A-F]+; ([0-9A-F]+)$", line.strip())
            if m:
                ideographs[chr(int(m.group(2), 16))] = int(m.group(1))
    if len(ideographs) != 214:
        sys.exit(f"CJKRadicals.txt names {len(ideographs)} radical ideographs")
    return ideographs


def stroke_table():
    with open(TABLE, encoding="utf-8") as f:
        chars = "".join(re.findall(r'^\s*u"([^"]*)"', f.read(), re.M))
    if len(chars) != 6721:
        sys.exit(f"{TABLE} holds {len(chars)} entries, not 6,721")
    return sorted(set(chars))


def s2tw(chars):
    out = subprocess.run(["opencc", "-c", "s2tw"], input="\n".join(chars) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    return dict(zip(chars, out))


def reviewed():
    with open(REVIEWED, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if lines[0].split("\t")[:2] != ["character", "counted_as"]:
        sys.exit(f"{REVIEWED} does not start with its heading")
    return {line.split("\t")[0]: line.split("\t")[1] for line in lines[1:] if line}


def committed():
    """{table name: {character: count}} and the forms, as read from the committed header."""
    with open(COUNTS, encoding="utf-8") as f:
        text = f.read()

    def decode(body):
        return [ord(c) - BIAS for c in re.sub(r"\\(.)", r"\1", body)]

    shared = {}
    for name, body in re.findall(r"std::string_view (\w+) =\n((?:\s*(?://[^\n]*|\"[^\n]*\");?\n)+)", text):
        shared[name] = [v for piece in re.findall(r'"((?:[^"\\]|\\.)*)"', body) for v in decode(piece)]
    tables = {}
    for name, body in re.findall(r"std::array<StrokeBlock, \d+> (\w+) = \{\{\n(.*?)\n\}\};", text, re.S):
        counts = {}
        for first, rest in re.findall(r"\{U'\\U([0-9A-F]{8})',(.*?)\}(?:,|$)", body, re.S):
            ref = rest.strip()
            values = shared[ref] if ref in shared else [
                v for piece in re.findall(r'"((?:[^"\\]|\\.)*)"', rest) for v in decode(piece)]
            for i, v in enumerate(values):
                if v:
                    counts[chr(int(first, 16) + i)] = v
        tables[name] = counts
    forms = {chr(int(a, 16)): chr(int(b, 16))
             for a, b in re.findall(r"\{U'\\U([0-9A-F]{8})', U'\\U([0-9A-F]{8})'\}", text)}
    return tables, forms


def main():
    strokes = radical_strokes()
    kangxi = unihan("RadicalStrokeCounts", "kRSKangXi")
    total = unihan("IRGSources", "kTotalStrokes")
    big5 = unihan("OtherMappings", "kBigFive")
    ideographs = radical_ideographs()

    def count(ch):
        if ch not in kangxi:
            return 0
        radical, residual = kangxi[ch].split()[0].split(".")
        if ch in ideographs:
            return strokes[ideographs[ch]]
        if int(residual) <= 0:
            return int(total[ch].split()[0])
        return strokes[int(radical.rstrip("'"))] + int(residual)

    chars = stroke_table()
    opencc = s2tw(chars)
    settled = reviewed()
    tables, forms = committed()
    if set(tables) != {"kKangxiStrokesSimplified", "kKangxiStrokesTraditional"}:
        sys.exit(f"{COUNTS} holds the tables {sorted(tables)}")
    faults = []
    for ch in chars:
        simplified = settled.get(ch, opencc[ch])
        for name, form in (("kKangxiStrokesSimplified", simplified),
                           ("kKangxiStrokesTraditional", ch if ch in big5 else simplified)):
            expected = count(form) or count(ch)
            got = tables[name].get(ch, 0)
            if got != expected:
                faults.append(f"{ch} in {name}: {got}, where {form} gives {expected}")
        shown = simplified if simplified != ch and count(simplified) else ch
        if forms.get(ch, ch) != shown:
            faults.append(f"{ch} is shown as {forms.get(ch, ch)}, where it is counted as {shown}")
    for line in faults[:40]:
        print(line, file=sys.stderr)
    if faults:
        sys.exit(f"{len(faults)} disagreements between the committed 康熙 table and this check")
    print(f"{len(chars)} characters of the stroke table agree in both scripts", file=sys.stderr)


if __name__ == "__main__":
    main()
