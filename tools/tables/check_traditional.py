#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the committed traditional texts against what they translate, with Debian's opencc:

- every reading, and every translation of the windows' own words and of the details' words,
  folded back by OpenCC's t2s is the simplified text, but for the character pairs of
  traditional_fold_exceptions.tsv and the words of traditional_fold_words.tsv, which Taiwan says
  with another word;
- no translation of the windows' words and no message holds a word of MAINLAND_WORDS;
- no reading writes 兇, and each keeps its grade tag;
- every line statement whose characters in the traditional print of the received text
  (zhouyi-lines-traditional.tsv) fold to ours has exactly the print's characters, but for the
  print's slips listed in gen_traditional.PRINT_SLIPS.

Run from the repository root: python3 tools/tables/check_traditional.py
"""
import csv
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import traditional
from gen_traditional import PRINT_SLIPS, ROOT, HERE, is_ideograph, read_tsv, same_character


def table(path, name):
    text = (ROOT / path).read_text(encoding="utf-8")
    body = re.search(rf"\b{name}\b = \{{(.*?)\n\}};", text, re.S).group(1)
    return re.findall(r'u"([^"]*)"', body)


def fold_exceptions():
    with open(HERE / "traditional_fold_exceptions.tsv", encoding="utf-8", newline="") as source:
        return {(r["simplified"], r["traditional"]) for r in csv.DictReader(source, delimiter="\t")}


# Mainland words for computing and its like, in traditional characters, that no 繁體 window text or
# message may hold: Taiwan says 程式, 執行, 執行檔, 專案首頁, 按一下 / 按右鍵, 內建, 搜尋, 說明, 涵蓋,
# 選單, 電腦, and quotes with 「」.
MAINLAND_WORDS = ("程序", "運行", "可執行文件", "項目主頁", "單擊", "計算機", "內置", "搜索", "查找",
                  "幫助", "覆蓋", "菜單", "默認", "屏幕", "鼠標", "“", "”")


def fold_words():
    """[(simplified word, what its Taiwan word folds back to)], longest first."""
    with open(HERE / "traditional_fold_words.tsv", encoding="utf-8", newline="") as source:
        rows = [(r["simplified"], r["traditional"]) for r in csv.DictReader(source, delimiter="\t")]
    folded = traditional.to_simplified([t for _, t in rows])
    return sorted(((s, f) for (s, _), f in zip(rows, folded)), key=lambda p: -len(p[0]))


def folds_back(simplified, converted, folded, allowed, words=()):
    # A listed word is expected as its Taiwan word folds back.
    for s_word, f_word in words:
        simplified = simplified.replace(s_word, f_word)
    if len(simplified) != len(folded) or len(simplified) != len(converted):
        return False
    return all(s == f or (s, t) in allowed for s, t, f in zip(simplified, converted, folded))


def main():
    failures = []
    allowed = fold_exceptions()
    words = fold_words()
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
    # The details' words, which the engine holds in both scripts.
    pairs += re.findall(r'\{u"([^"]*)", u"([^"]*)"\},',
                        (ROOT / "engine/details_words.h").read_text(encoding="utf-8"))
    messages = re.findall(
        r'(?:Message(?:Traditional)?|EmptyTraditional|RangeTraditional) = u"([^"]*)"',
        (ROOT / "engine/traditional_texts.h").read_text(encoding="utf-8"))
    for text in [t for _, t in pairs[len(readings):]] + messages:
        for word in MAINLAND_WORDS:
            if word in text:
                failures.append(f"a mainland word, {word}: {text}")
    for (s, t), f in zip(pairs, traditional.to_simplified([t for _, t in pairs])):
        if not folds_back(s, t, f, allowed, words):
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
    keys = [r["key"] for r in read_tsv(HERE / "zhouyi-lines.tsv")]
    for key, text, mine_t, chars, fold in zip(keys, ours, statements, printed,
                                              traditional.to_simplified(printed)):
        mine = "".join(c for c in text if is_ideograph(c))
        if len(mine) == len(chars) and all(same_character(m, p, f) for m, p, f in zip(mine, chars, fold)):
            agreeing += 1
            # The print's own slips (PRINT_SLIPS) are the one place ours may differ.
            written = "".join(c for c in mine_t if is_ideograph(c))
            if any(w != p and (key, p) not in PRINT_SLIPS for w, p in zip(written, chars)) \
                    or len(written) != len(chars):
                failures.append(f"not the print's characters: {mine_t} (print: {chars})")
    print(f"{len(pairs)} texts fold back; {agreeing} of {len(ours)} statements read as the print does")
    for f in failures:
        print(f, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
