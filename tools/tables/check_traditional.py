#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the committed traditional texts against what they translate, with Debian's opencc:

- every reading, and every translation of the windows' own words, folded back by OpenCC's t2s is
  the simplified text, but for the character pairs of traditional_fold_exceptions.tsv;
- no reading writes 兇, and each keeps its grade tag;
- every line statement whose characters in the traditional print of the received text
  (zhouyi-lines-traditional.tsv) fold to ours has exactly the print's characters.

Run from the repository root: python3 tools/tables/check_traditional.py
"""
import csv
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import traditional
from gen_traditional import ROOT, HERE, is_ideograph, read_tsv, same_character


def table(path, name):
    text = (ROOT / path).read_text(encoding="utf-8")
    body = re.search(rf"\b{name}\b = \{{(.*?)\n\}};", text, re.S).group(1)
    return re.findall(r'u"([^"]*)"', body)


def fold_exceptions():
    with open(HERE / "traditional_fold_exceptions.tsv", encoding="utf-8", newline="") as source:
        return {(r["simplified"], r["traditional"]) for r in csv.DictReader(source, delimiter="\t")}


def folds_back(simplified, converted, folded, allowed):
    if len(simplified) != len(folded):
        return False
    return all(s == f or (s, t) in allowed for s, t, f in zip(simplified, converted, folded))


def main():
    failures = []
    allowed = fold_exceptions()
    simplified = [t for _, t in re.findall(r'\{(\d{3}), u"([^"]*)"\}',
                                           (ROOT / "judgements/judgements.cpp").read_text(encoding="utf-8"))]
    readings = table("judgements/readings_traditional.h", "kReadingsTraditional")
    if len(readings) != len(simplified):
        sys.exit(f"{len(readings)} traditional readings for {len(simplified)}")
    pairs = list(zip(simplified, readings))
    for ts in sorted((ROOT / "ui/translations").glob("*_zh_TW.ts")):
        for message in ET.parse(ts).getroot().iter("message"):
            source, translation = message.findtext("source"), message.findtext("translation")
            if translation:
                pairs.append((source, translation))
    for (s, t), f in zip(pairs, traditional.to_simplified([t for _, t in pairs])):
        if not folds_back(s, t, f, allowed):
            failures.append(f"folds back otherwise: {s} → {t} → {f}")
    for s, t in zip(simplified, readings):
        if "兇" in t:
            failures.append(f"writes 兇: {t}")
        if t[t.rfind("【"):] != s[s.rfind("【"):]:
            failures.append(f"another grade tag: {t}")

    ours = [r["line_statement"] for r in read_tsv(HERE / "zhouyi-lines.tsv")]
    printed = [r["characters_in_traditional_print"] for r in read_tsv(HERE / "zhouyi-lines-traditional.tsv")]
    statements = table("engine/traditional_texts.h", "kLineStatementsTraditional")
    agreeing = 0
    for text, mine_t, chars, fold in zip(ours, statements, printed, traditional.to_simplified(printed)):
        mine = "".join(c for c in text if is_ideograph(c))
        if len(mine) == len(chars) and all(same_character(m, p, f) for m, p, f in zip(mine, chars, fold)):
            agreeing += 1
            if "".join(c for c in mine_t if is_ideograph(c)) != chars:
                failures.append(f"not the print's characters: {mine_t} (print: {chars})")
    print(f"{len(pairs)} texts fold back; {agreeing} of {len(ours)} statements read as the print does")
    for f in failures:
        print(f, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
