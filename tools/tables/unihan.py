# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads fields of the Unihan database (Debian's unicode-data, pinned to Unicode 15.0.0) and writes
one-byte-a-character tables, shared by the generators of the Taiwan and 康熙 stroke counts."""
import bz2
import glob
import sys

UNIHAN_DIR = "/usr/share/unicode"
UNIHAN_VERSION = "15.0.0"
BIAS = 35  # 0 (no count) is '#'; the printable characters end at '~' (126)
PER_LINE = 64


def fields(*names):
    """{field: {code point: value}} for the named fields, from every Unihan file."""
    wanted = set(names)
    out = {name: {} for name in names}
    for path in sorted(glob.glob(f"{UNIHAN_DIR}/Unihan_*.txt.bz2")):
        with bz2.open(path, "rt", encoding="utf-8") as f:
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


def blocks_of(counts, max_gap):
    """[first, last] ranges of the counted code points, runs at most max_gap apart joined; each
    block starts at a multiple of PER_LINE."""
    blocks = []
    for cp in sorted(counts):
        if blocks and cp - blocks[-1][1] - 1 <= max_gap:
            blocks[-1][1] = cp
        else:
            blocks.append([cp - cp % PER_LINE, cp])
    return blocks


def emit_blocks(name, counts, blocks):
    """The C++ lines of a std::array of {first, counts} blocks, one character a code point."""
    if max(counts.values()) + BIAS > 126 or min(counts.values()) < 1:
        sys.exit(f"{name}: a count outside 1..{126 - BIAS}")
    for first, last in blocks:
        if last - first + 1 >= 65536:  # Clang's -Woverlength-strings
            sys.exit(f"{name}: block U+{first:04X}..U+{last:04X} is too long for one string literal")
    out = [f"inline constexpr std::array<TotalStrokeBlock, {len(blocks)}> {name} = {{{{"]
    for first, last in blocks:
        out.append(f"    // U+{first:04X}..U+{last:04X}, {last - first + 1} code points")
        out.append(f"    {{U'\\U{first:08X}',")
        for start in range(first, last + 1, PER_LINE):
            end = min(start + PER_LINE, last + 1)
            text = literal(counts.get(cp, 0) + BIAS for cp in range(start, end))
            out.append(f"     {text}{'},' if end == last + 1 else ''}")
    out.append("}};")
    for i, (first, last) in enumerate(blocks):
        out.append(f"static_assert({name}[{i}].counts.size() == {last - first + 1});")
    return out


def read_back(text):
    """{code point: count} as a compiler reads blocks emitted by emit_blocks."""
    counts = {}
    cp = None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("{U'\\U"):
            cp = int(line[5:13], 16)
        elif line.startswith('"') and cp is not None:
            body = line[1:line.rindex('"')]
            i = 0
            while i < len(body):
                if body[i] == "\\":
                    i += 1
                value = ord(body[i]) - BIAS
                if value:
                    counts[cp] = value
                cp += 1
                i += 1
    return counts
