# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads fields of the Unihan database (Debian's unicode-data, pinned to Unicode 15.0.0) and writes
the stroke tables' blocks of one character a code point: the one reader and the one writer of the
generators of the stroke group table, the total strokes, Taiwan's strokes and the 康熙 count.

A block is a run of code points from `first` on, one character of a string literal each: the count
plus BIAS, so that every count is printable (a backslash, and a '?' after a '?', are escaped); a
code point without a count stands as BIAS ('#'). strokes/stroke_blocks.h declares the format in C++.
"""
import bz2
import glob
import os
import sys

UNIHAN_DIR = "/usr/share/unicode"
UNIHAN_VERSION = "15.0.0"
BIAS = 35  # 0 (no count) is '#'; the printable characters end at '~' (126)
PER_LINE = 64  # code points per line; every block starts at a multiple of 64
MARK_EVERY = 0x400  # a comment naming the code point before every 1,024 code points of a block
MAX_LITERAL = 65536  # Clang warns (-Woverlength-strings, part of -Wpedantic) on a longer literal


def fields(*names):
    """{field: {code point: value}} for the named fields, from every Unihan file, each checked to be
    of the pinned version."""
    wanted = set(names)
    out = {name: {} for name in names}
    paths = sorted(glob.glob(f"{UNIHAN_DIR}/Unihan_*.txt.bz2"))
    if not paths:
        sys.exit(f"no Unihan files in {UNIHAN_DIR}")
    for path in paths:
        with bz2.open(path, "rt", encoding="utf-8") as f:
            if f"Unicode version: {UNIHAN_VERSION}" not in f.read(400):
                sys.exit(f"{path} is not Unihan {UNIHAN_VERSION}: the tables would not be reproducible")
            f.seek(0)
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cp, field, value = line.rstrip("\n").split("\t", 2)
                if field in wanted:
                    out[field][int(cp[2:], 16)] = value
    for name, values in out.items():
        if not values:
            sys.exit(f"Unihan in {UNIHAN_DIR} gives no {name}")
    return out


def first_count(value):
    """The first value of a kTotalStrokes field (the count as written on the mainland)."""
    return int(value.split()[0])


def radical_and_residual(value):
    """The first radical.residual of a kRSKangXi or kRSUnicode value: (radical, residual)."""
    radical, residual = value.split()[0].split(".")
    return int(radical.rstrip("'")), int(residual)


def literal(codes):
    """A C++ string literal of the given character codes."""
    out = []
    for code in codes:
        ch = chr(code)
        if ch in '"\\':
            ch = "\\" + ch
        elif ch == "?" and out and out[-1].endswith("?"):
            ch = "\\?"  # "??" and a third character would start a trigraph
        out.append(ch)
    return '"' + "".join(out) + '"'


def blocks_of(counts, max_gap, split_at=()):
    """[first, last] ranges of the counted code points, runs at most max_gap apart joined and a new
    block begun at each code point of split_at; each block starts at a multiple of PER_LINE."""
    blocks = []
    for cp in sorted(counts):
        starts_anew = any(blocks[-1][1] < at <= cp for at in split_at) if blocks else True
        if not starts_anew and cp - blocks[-1][1] - 1 <= max_gap:
            blocks[-1][1] = cp
        else:
            first = cp - cp % PER_LINE
            for at in split_at:
                if first < at <= cp:
                    first = at
            blocks.append([first, cp])
    return blocks


def _check(name, counts, blocks):
    if max(counts.values()) + BIAS > 126 or min(counts.values()) < 1:
        sys.exit(f"{name}: a count outside 1..{126 - BIAS}")
    for first, last in blocks:
        if first % PER_LINE:
            sys.exit(f"{name}: block U+{first:04X} does not start at a multiple of {PER_LINE}")
        if last - first + 1 >= MAX_LITERAL:
            sys.exit(f"{name}: block U+{first:04X}..U+{last:04X} is too long for one string literal")
    outside = [cp for cp in counts if not any(first <= cp <= last for first, last in blocks)]
    if outside:
        sys.exit(f"{name}: U+{outside[0]:04X} lies in no block")


def _literal_lines(counts, first, last, indent):
    out = []
    for start in range(first, last + 1, PER_LINE):
        if (start - first) % MARK_EVERY == 0 and last - first + 1 > MARK_EVERY:
            out.append(f"{indent}// U+{start:04X}")
        end = min(start + PER_LINE, last + 1)
        out.append(indent + literal(counts.get(cp, 0) + BIAS for cp in range(start, end)))
    return out


def header_lines():
    """The lines that open a generated table of blocks, after its #pragma once."""
    return [
        '#include "strokes/stroke_blocks.h"',
        "",
        "namespace qingwu::detail {",
        "",
        f"static_assert(kStrokeBlockBias == {BIAS});",
    ]


def emit_blocks(name, counts, blocks, block_names=None):
    """The C++ lines of a std::array of StrokeBlock, one character a code point; block_names gives
    a comment for a block by its first code point."""
    return emit_tables({name: counts}, blocks, block_names)


def emit_tables(tables, blocks, block_names=None):
    """The C++ lines of one std::array of StrokeBlock for each {name: counts} of tables, all over the
    same blocks. Where every table holds the same counts in a block, the block's literal is written
    once, as a string_view the tables share; a lone table has its literals inline."""
    block_names = block_names or {}
    names = list(tables)
    for name in names:
        _check(name, tables[name], blocks)
    out = []
    shared = {}
    if len(names) > 1:
        base = os.path.commonprefix(names)
        for i, (first, last) in enumerate(blocks):
            parts = {tuple(t.get(cp, 0) for cp in range(first, last + 1)) for t in tables.values()}
            if len(parts) == 1:
                shared[i] = f"{base}Shared{i}"
                out.append(f"// U+{first:04X}..U+{last:04X}, {last - first + 1} code points, alike in every table")
                out.append(f"inline constexpr std::string_view {shared[i]} =")
                lines = _literal_lines(tables[names[0]], first, last, "    ")
                lines[-1] += ";"
                out += lines
                out.append("")
    for name in names:
        counts = tables[name]
        out.append(f"inline constexpr std::array<StrokeBlock, {len(blocks)}> {name} = {{{{")
        for i, (first, last) in enumerate(blocks):
            if first in block_names:
                out.append(f"    // {block_names[first]}:")
            out.append(f"    // U+{first:04X}..U+{last:04X}, {last - first + 1} code points")
            if i in shared:
                out.append(f"    {{U'\\U{first:08X}', {shared[i]}}},")
                continue
            out.append(f"    {{U'\\U{first:08X}',")
            lines = _literal_lines(counts, first, last, "     ")
            lines[-1] += "},"
            out += lines
        out.append("}};")
        for i, (first, last) in enumerate(blocks):
            out.append(f"static_assert({name}[{i}].counts.size() == {last - first + 1});")
        out.append("")
    return out[:-1]


def _read_literal(body):
    values = []
    i = 0
    while i < len(body):
        if body[i] == "\\":
            i += 1
            if body[i] not in '"\\?':
                sys.exit(f"unexpected escape \\{body[i]}")
        values.append(ord(body[i]) - BIAS)
        i += 1
    return values


def read_back(text, name=None):
    """{code point: count} of the table `name` (or the only one) as a compiler reads the lines
    emit_tables writes."""
    literals = {}  # shared string_views by name
    tables = {}
    current = None  # the list the literal lines go to
    cp = None
    table = None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("inline constexpr std::string_view "):
            current = literals.setdefault(line.split()[3], [])
        elif line.startswith("inline constexpr std::array<StrokeBlock"):
            table = tables.setdefault(line.split()[4], {})
            current = None
        elif line.startswith("{U'\\U") and table is not None:
            cp = int(line[5:13], 16)
            ref = line[15:].rstrip("},").strip()
            if ref:
                for value in literals[ref]:
                    if value:
                        table[cp] = value
                    cp += 1
            else:
                current = "inline"
        elif line.startswith('"') and current is not None:
            values = _read_literal(line[1:line.rindex('"')])
            if current == "inline":
                for value in values:
                    if value:
                        table[cp] = value
                    cp += 1
            else:
                current.extend(values)
        elif line.startswith("}};"):
            table = None
            current = None
    if name is None:
        if len(tables) != 1:
            sys.exit(f"{len(tables)} tables where one was looked for")
        return next(iter(tables.values()))
    return tables[name]
