#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generates strokes/kangxi_strokes_table.h: the strokes of each character as the 康熙字典 counts
them, the count of name numerology (姓名学), in each script, and the form a simplified character
is counted by.

Rerun from the repository root:  python3 tools/tables/gen_kangxi_strokes.py > strokes/kangxi_strokes_table.h
(needs Debian's opencc, at the version traditional.py pins)

Input: Unihan (Debian's unicode-data, pinned to Unicode 15.0.0) and its CJKRadicals.txt, OpenCC's
s2tw, and the reviewed list kangxi_forms.tsv beside this file.
  - A character counts the strokes of its 康熙 radical in full (氵 as 水 4, 艹 as 艸 6, 阝 as 阜 8
    or 邑 7, 辶 as 辵 7, 王 within a character as 玉 5) plus its residual strokes (kRSKangXi).
    The 214 radicals are numbered in the dictionary's order of strokes, so a radical's number
    gives its count (RADICAL_STROKES); CJKRadicals.txt gives each radical's number and ideograph.
  - The 214 radical ideographs count their dictionary count (鬼 10, 龜 16); every other character
    with a residual of 0 or less is a radical's form and counts as written (王 4, 氵 3).
  - A simplified character, one that OpenCC's s2tw changes (one character at a time), counts by
    the form traditional script writes for it:
      - in 简体, by its s2tw form, or as kangxi_forms.tsv settles it: kept as it is (surnames and
        given names written alike, 范, 于, 岳), or, rarely, another form;
      - in 繁體, a character of Big5 (kBigFive) counts as written; any other by its 简体 form.
    Every character of the stroke table that is both in Big5 and changed by s2tw is reviewed in
    the list, and so is every one whose s2tw form is none of the forms kTraditionalVariant names;
    the generator prints and stops on any not settled. A character outside Big5 is never written
    as it is in traditional script, so the list may not keep it.
  - A simplified character of the extensions that OpenCC leaves alone and the dictionary lacks
    (𫢒, 𫩖) counts by the first form kTraditionalVariant names.
  - A character without kRSKangXi, itself or in its form, has no count here (0).
"""
import csv
import sys
from pathlib import Path

import gen_stroke_table
import traditional
import unihan
from licence import licence_lines

RADICALS = f"{unihan.UNIHAN_DIR}/CJKRadicals.txt"
REVIEWED = Path(__file__).with_name("kangxi_forms.tsv")
# The last radical number of each stroke count: 1-6 have one stroke, 7-29 two, ..., 214 seventeen.
RADICAL_STROKES = ((6, 1), (29, 2), (60, 3), (94, 4), (117, 5), (146, 6), (166, 7), (175, 8), (186, 9),
                   (194, 10), (200, 11), (204, 12), (208, 13), (210, 14), (211, 15), (213, 16), (214, 17))
MAX_GAP = 1024  # as the unified ideographs, the compatibility ones and the planes part them
SPLIT_AT = (0x4E00,)  # the unified ideographs, where the scripts' counts differ, in a block of their own


def radical_count(number):
    for last, strokes in RADICAL_STROKES:
        if number <= last:
            return strokes
    raise ValueError(f"radical {number}")


def radical_ideographs():
    """{code point of the radical's ideograph: radical number}, for the 214 radicals."""
    ideographs = {}
    with open(RADICALS, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, _, ideograph = (part.strip() for part in line.split(";"))
            if number.isdigit():
                ideographs[int(ideograph, 16)] = int(number)
    if sorted(ideographs.values()) != list(range(1, 215)):
        sys.exit(f"{RADICALS} gives {len(ideographs)} radicals, not the 214")
    return ideographs


def own_counts(data):
    radicals = radical_ideographs()
    counts = {}
    for cp, value in data["kRSKangXi"].items():
        radical, residual = unihan.radical_and_residual(value)
        if cp in radicals:
            counts[cp] = radical_count(radicals[cp])
        elif residual <= 0:
            counts[cp] = unihan.first_count(data["kTotalStrokes"][cp])
        else:
            counts[cp] = radical_count(radical) + residual
    return counts


def s2tw_forms(data):
    """{code point: its s2tw form} for every character s2tw changes, one character at a time."""
    traditional.check_version()
    chars = sorted(set(data["kRSKangXi"]) | set(data["kTotalStrokes"]))
    out = {}
    for cp, form in zip(chars, traditional.opencc([chr(cp) for cp in chars], "s2tw")):
        if len(form) != 1:
            sys.exit(f"s2tw writes {chr(cp)} as {form}")
        if ord(form) != cp:
            out[cp] = ord(form)
    return out


def read_reviewed():
    """{character: (form, reason)} of the reviewed list; a character kept is its own form."""
    rows = {}
    with open(REVIEWED, encoding="utf-8", newline="") as source:
        for row in csv.DictReader(source, delimiter="\t"):
            ch, form, reason = row["character"], row["counted_as"], row["reason"]
            if len(ch) != 1 or len(form) != 1 or not reason.strip():
                sys.exit(f"{REVIEWED.name}: row {ch} {form} needs one character, one form and a reason")
            if ord(ch) in rows:
                sys.exit(f"{REVIEWED.name}: {ch} stands twice")
            rows[ord(ch)] = (ord(form), reason)
    return rows


def settle(data, own, s2tw, reviewed):
    """{character: the form it is counted by in 简体} for the characters whose form differs, after
    checking the reviewed list against the rules; stops on anything left unsettled."""
    big5 = set(data["kBigFive"])
    table = {ord(c) for group in gen_stroke_table.build().values() for c in group}
    faults = []
    for cp, (form, _reason) in sorted(reviewed.items()):
        if cp not in s2tw:
            faults.append(f"{chr(cp)} is listed, but s2tw leaves it as it is")
        elif form == cp and cp not in big5:
            faults.append(f"{chr(cp)} is kept, but it is not in Big5: traditional script never writes it so")
        elif form != cp and form not in own:
            faults.append(f"{chr(cp)} is counted as {chr(form)}, which the 康熙字典 does not hold")
    unsettled = []
    for cp in sorted(table):
        if cp not in s2tw or cp in reviewed:
            continue
        named = [int(v[2:], 16) for v in data["kTraditionalVariant"].get(cp, "").split()]
        if cp in big5:
            unsettled.append(f"{chr(cp)} {chr(s2tw[cp])}: in Big5 and changed by s2tw; keep it or take its form")
        elif s2tw[cp] not in named and (cp in own or s2tw[cp] in own):
            forms = "".join(chr(n) for n in named) or "none"
            unsettled.append(f"{chr(cp)} {chr(s2tw[cp])}: s2tw's form is not among kTraditionalVariant's ({forms})")
    for line in faults + unsettled:
        print(f"{REVIEWED.name}: {line}", file=sys.stderr)
    if faults or unsettled:
        sys.exit(f"{len(faults)} wrong rows and {len(unsettled)} characters unsettled in {REVIEWED.name}")
    forms = dict(s2tw)
    for cp, (form, _reason) in reviewed.items():
        forms[cp] = form
    # The simplified characters of the extensions that OpenCC does not know and the dictionary
    # lacks: by the first form kTraditionalVariant names.
    for cp, value in data["kTraditionalVariant"].items():
        named = int(value.split()[0][2:], 16)
        if cp not in s2tw and cp not in own and named != cp and named in own:
            forms[cp] = named
    return {cp: form for cp, form in forms.items() if form != cp}


def script_counts(own, forms):
    """The count of every character, each by its form where the form has one."""
    counts = dict(own)
    for cp, form in forms.items():
        if form in own:
            counts[cp] = own[form]
    return counts


def emit(tables, pairs):
    blocks = unihan.blocks_of({cp for counts in tables.values() for cp in counts}, MAX_GAP, SPLIT_AT)
    # The unified ideographs first, where nearly every name's characters are: a lookup checks the
    # blocks in order.
    blocks.sort(key=lambda block: block[0] != SPLIT_AT[0])
    out = [
        f"// Generated by tools/tables/gen_kangxi_strokes.py from Unihan {unihan.UNIHAN_VERSION} (kRSKangXi, kTotalStrokes, kBigFive, kTraditionalVariant), CJKRadicals.txt, OpenCC {traditional.OPENCC_VERSION}'s s2tw and tools/tables/kangxi_forms.tsv; do not edit.",
        "// Rerun: python3 tools/tables/gen_kangxi_strokes.py > strokes/kangxi_strokes_table.h",
        *licence_lines("//", "GPL-3.0-or-later AND Unicode-DFS-2016 AND Apache-2.0",
                       "1991-2022 Unicode, Inc.", traditional.OPENCC_HOLDER),
        "#pragma once",
        "",
        *unihan.header_lines(),
        "",
        "// The 康熙 count of each character in each script (of the form it is counted by, for a",
        "// simplified character); '#' where there is none.",
        *unihan.emit_tables(tables, blocks),
        "",
        "// A simplified character and the form it is counted by in 简体, by character. In 繁體 a character",
        "// of Big5 (the characters Taiwan's strokes count) counts as written.",
        "struct KangxiForm {",
        "  char32_t character;",
        "  char32_t form;",
        "};",
        "",
        f"inline constexpr std::array<KangxiForm, {len(pairs)}> kKangxiForms = {{{{",
    ]
    row = []
    for cp in sorted(pairs):
        row.append(f"{{U'\\U{cp:08X}', U'\\U{pairs[cp]:08X}'}},")
        if len(row) == 3:
            out.append("    " + " ".join(row))
            row = []
    if row:
        out.append("    " + " ".join(row))
    out += ["}};", "", "}  // namespace qingwu::detail", ""]
    return "\n".join(out)


if __name__ == "__main__":
    data = unihan.fields("kRSKangXi", "kTotalStrokes", "kTraditionalVariant", "kBigFive")
    own = own_counts(data)
    simplified_forms = settle(data, own, s2tw_forms(data), read_reviewed())
    big5 = set(data["kBigFive"])
    for cp in simplified_forms:
        if cp in big5 and not 0x4E00 <= cp <= 0x9FA4:
            sys.exit(f"U+{cp:04X} is in Big5 outside the range Taiwan's strokes count, where 繁體 tells Big5 by")
    traditional_forms = {cp: form for cp, form in simplified_forms.items() if cp not in big5}
    tables = {
        "kKangxiStrokesSimplified": script_counts(own, simplified_forms),
        "kKangxiStrokesTraditional": script_counts(own, traditional_forms),
    }
    pairs = {cp: form for cp, form in simplified_forms.items() if form in own}
    text = emit(tables, pairs)
    for name, counts in tables.items():
        if unihan.read_back(text, name) != counts:
            sys.exit(f"{name}: the emitted table reads back otherwise than computed")
    differ = sum(tables["kKangxiStrokesSimplified"].get(cp) != c
                 for cp, c in tables["kKangxiStrokesTraditional"].items())
    print(f"{len(tables['kKangxiStrokesSimplified'])} characters, {len(pairs)} counted by another form, "
          f"{differ} counted otherwise in 繁體, {len(text.encode())} bytes", file=sys.stderr)
    sys.stdout.write(text)
