#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generates strokes/taiwan_strokes_table.h: Taiwan's standard stroke count of every character of
Big5, the character set Taiwan writes (5,401 common and 7,652 less common characters).

Rerun from the repository root:  python3 tools/tables/gen_taiwan_strokes.py > strokes/taiwan_strokes_table.h

Big5 orders each of its two levels by the standard stroke count, and within a count by radical,
so the order gives each character's count. Unihan's kBigFive gives each character's Big5 code.
A count is read off the order by fitting a step that never goes down: within a count the radicals
rise, so a radical lower than the one before starts the next count, and each character's own
counts in Unihan (kTotalStrokes, with 阝, 艹 and 辶 written in 3, 4 and 4 strokes as Taiwan writes
them) say which count a step is. Then two rules and a short list mend Big5's quirks:
  - Big5 counts 礻 and 衤 as 示 (5) and 衣 (6); Taiwan writes them in 4 and 5 strokes, so a
    character of either radical that Unihan counts one lower than its place is one lower;
  - OVERRIDES: characters Big5 misplaces, each with its count.
tools/tables/check_taiwan_strokes.py compares the table with the Ministry of Education's stroke
data of its common characters.
"""
import sys

import unihan
from licence import licence_lines

LEVELS = ((0xA440, 0xC67E), (0xC940, 0xF9D5))
EXPECTED = 13053
# Strokes of the radicals that Taiwan writes otherwise than the mainland when they stand as a part.
TAIWAN_PART = {140: 4, 162: 4, 163: 3, 170: 3}  # 艹, 辶, 阝 (邑 on the right), 阝 (阜 on the left)
CLOTHES_AND_ALTAR = {113, 145}  # 示/礻, 衣/衤
# Characters whose place in Big5 does not give their count: the count of the standard form.
OVERRIDES = {
    "兕": 7,  # placed among the 8-stroke characters, 儿 counted as the mainland writes 兕
    "離": 19,  # 离 (11) and 隹 (8); placed among 18
    "祁": 7,  # 礻 (4) and 阝 (3); placed with 示 and a 2-stroke 阝
    "襖": 18,  # 衤 (5) and 奧 (13)
    "雋": 12,  # the standard writes its foot as 乃 in two strokes
    "犧": 20,  # 牛 (4) and 羲 (16)
    "髒": 23,  # 骨 (10) and 葬 with 艹 in 4
    "嘴": 16,  # 口 (3) and 觜 (13)
    "嚨": 19,  # 口 (3) and 龍 (16)
    "鑑": 23,  # as the standard draws it
    "鑒": 23,  # as the standard draws it
    "毒": 8,  # 毋 in 4 strokes, as the standard writes it
    "禍": 13,  # 礻 (4) and 咼 (9)
    "懂": 16,  # 忄 (3) and 董 with 艹 in 4
    "褪": 15,  # 衤 (5) and 退 with 辶 in 4
    "襪": 20,  # 衤 (5) and 蔑 (15)
    "銬": 14,  # 金 (8) and 考 (6)
    "瞞": 17,  # 目 (5) and 㒼 with 艹 in 4
}


def candidates(cp, data):
    """The counts Unihan allows a character: kTotalStrokes, and with Taiwan's 阝, 艹 and 辶."""
    counts = {int(x) for x in data["kTotalStrokes"][cp].split()}
    radical, residual = unihan.radical_and_residual(data["kRSKangXi"].get(cp) or data["kRSUnicode"][cp])
    if radical in TAIWAN_PART and residual > 0:
        counts |= {x + 1 for x in counts} | {TAIWAN_PART[radical] + residual}
    return radical, counts


def fit(level, data, most=70):
    """The counts of one Big5 level in order: the step that never goes down and misses the fewest
    of the characters' own counts, a new step where the radicals start again."""
    inf = float("inf")
    last = None
    back = []
    previous_radical = None
    for cp in level:
        radical, allowed = candidates(cp, data)
        cost = [inf] * most
        came = [0] * most
        best_below, below_from = inf, 0  # the cheapest count lower than c at the character before
        for c in range(1, most):
            miss = 0 if c in allowed else 1
            if last is None:
                cost[c] = miss
                continue
            if c > 1 and last[c - 1] < best_below:
                best_below, below_from = last[c - 1], c - 1
            best, best_from = best_below + 0.2, below_from  # a step up costs a little, so a lone odd character does not make one
            # Within a count the radicals rise; one lower must start a new count.
            same = last[c] + (3 if radical < previous_radical else 0)
            if same <= best:
                cost[c], came[c] = same + miss, c
            else:
                cost[c], came[c] = best + miss, best_from
        back.append(came)
        last = cost
        previous_radical = radical
    c = min(range(1, most), key=lambda k: last[k])
    counts = [0] * len(level)
    for i in range(len(level) - 1, -1, -1):
        counts[i] = c
        c = back[i][c]
    return counts


def taiwan_counts(data):
    by_code = {}
    for cp, value in data["kBigFive"].items():
        code = int(value, 16)
        if any(lo <= code <= hi for lo, hi in LEVELS):
            by_code[code] = cp
    if len(by_code) != EXPECTED:
        sys.exit(f"kBigFive names {len(by_code)} characters of Big5's two levels, not {EXPECTED}")
    counts = {}
    for lo, hi in LEVELS:
        level = [by_code[code] for code in sorted(by_code) if lo <= code <= hi]
        for cp, c in zip(level, fit(level, data)):
            radicals = {unihan.radical_and_residual(v)[0] for v in data["kRSUnicode"][cp].split()}
            own = {int(x) for x in data["kTotalStrokes"][cp].split()}
            if radicals & CLOTHES_AND_ALTAR and c - 1 in own:
                c -= 1
            counts[cp] = c
    for ch, c in OVERRIDES.items():
        if ord(ch) not in counts:
            sys.exit(f"override {ch} is not in Big5")
        if counts[ord(ch)] == c:
            sys.exit(f"override {ch} {c} is what the order gives already; drop it")
        counts[ord(ch)] = c
    return counts


def emit(counts):
    # Big5 holds 兀 and 嗀 twice; their second codes name compatibility ideographs, which are left
    # to the rule for characters outside Big5.
    bmp = {cp: c for cp, c in counts.items() if 0x4E00 <= cp <= 0x9FFF}
    if len(counts) - len(bmp) != 2:
        sys.exit("Big5 characters outside the unified ideographs other than 兀 and 嗀")
    blocks = unihan.blocks_of(bmp, max_gap=1 << 16)
    out = [
        f"// Generated by tools/tables/gen_taiwan_strokes.py from Unihan {unihan.UNIHAN_VERSION} (kBigFive, kTotalStrokes, kRSKangXi); do not edit.",
        "// Rerun: python3 tools/tables/gen_taiwan_strokes.py > strokes/taiwan_strokes_table.h",
        *licence_lines("//", "GPL-3.0-or-later AND Unicode-DFS-2016", "1991-2022 Unicode, Inc."),
        "#pragma once",
        "",
        *unihan.header_lines(),
        "",
        "// Taiwan's standard count of each character of Big5; a character outside Big5 stands as '#'",
        "// (no count).",
        *unihan.emit_blocks("kTaiwanStrokeBlocks", bmp, blocks),
        "",
        "}  // namespace qingwu::detail",
        "",
    ]
    return "\n".join(out)


if __name__ == "__main__":
    data = unihan.fields("kBigFive", "kTotalStrokes", "kRSKangXi", "kRSUnicode")
    counts = taiwan_counts(data)
    text = emit(counts)
    if unihan.read_back(text) != {cp: c for cp, c in counts.items() if cp <= 0x9FFF}:
        sys.exit("the emitted table reads back otherwise than computed")
    print(f"{len(counts)} characters, {len(text.encode())} bytes", file=sys.stderr)
    sys.stdout.write(text)
