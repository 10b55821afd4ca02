# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Simplified to traditional characters in Taiwan's standard forms, shared by the generators of the
traditional tables: OpenCC's s2tw (Debian's opencc, pinned below), then the reviewed overrides of
traditional_overrides.tsv beside this file, for the places where OpenCC picks the wrong form.
"""
import csv
import subprocess
import sys
from pathlib import Path

OPENCC_VERSION = "1.1.5"  # what Debian 12's opencc 1.1.6+ds1-1 reports
# Whose dictionaries the converted texts come from, as their copyright line names them.
OPENCC_HOLDER = "2010-2022 BYVoid <byvoid.kcp@gmail.com>"
OVERRIDES = Path(__file__).with_name("traditional_overrides.tsv")


def check_version():
    out = subprocess.run(["opencc", "--version"], capture_output=True, text=True, check=True)
    if f"Version: {OPENCC_VERSION}" not in out.stdout + out.stderr:
        sys.exit(f"opencc is not version {OPENCC_VERSION}: the tables would not be reproducible")


def opencc(texts, config):
    """Each text converted by OpenCC's configuration `config` (s2tw, t2s, ...), one per line."""
    if any("\n" in t for t in texts):
        raise ValueError("a text holds a line break")
    out = subprocess.run(["opencc", "-c", config], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout
    lines = out.split("\n")[: len(texts)]
    if len(lines) != len(texts):
        raise RuntimeError(f"opencc returned {len(lines)} lines for {len(texts)} texts")
    return lines


def read_overrides(path=OVERRIDES, scope="all"):
    """The reviewed overrides of a scope, longest first: (what OpenCC writes, what the text must
    say). Rows of the scope "classical" apply only to the classical texts (the line statements and
    the names of the hexagrams and trigrams), which keep the received text's own forms."""
    with open(path, encoding="utf-8", newline="") as source:
        rows = [row for row in csv.DictReader(source, delimiter="\t")
                if row["opencc"] and (row.get("scope") or "all") in ("all", scope)]
    for row in rows:
        if len(row["opencc"]) != len(row["corrected"]):
            sys.exit(f"{path}: {row['opencc']} and {row['corrected']} differ in length")
    return sorted(((r["opencc"], r["corrected"]) for r in rows), key=lambda p: -len(p[0]))


def to_traditional(texts, overrides=None):
    """The texts in traditional characters: OpenCC's s2tw, then every override applied."""
    overrides = read_overrides() if overrides is None else overrides
    result = []
    for text in opencc(list(texts), "s2tw"):
        for wrong, right in overrides:
            text = text.replace(wrong, right)
        result.append(text)
    return result


def to_simplified(texts):
    """The texts folded back to simplified characters by OpenCC's t2s."""
    return opencc(list(texts), "t2s")
