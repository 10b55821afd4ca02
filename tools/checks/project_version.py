#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's name and version as the top-level CMakeLists.txt declares them, for the checks to
hold the built program against. Usage: project_version.py FIELD...  prints each field on a line of
its own; fields: name, version (2009.0.0.1), shown (2009.00.0001)."""
import pathlib
import re
import sys


def top_level_cmakelists():
    # The nearest folder above this file whose CMakeLists.txt declares the project.
    for folder in pathlib.Path(__file__).resolve().parents:
        candidate = folder / "CMakeLists.txt"
        if candidate.is_file() and re.search(r"^project\(\s*qingwu_guali\b",
                                             candidate.read_text(encoding="utf-8"), re.M):
            return candidate
    sys.exit("project_version: no CMakeLists.txt declaring project(qingwu_guali ...) above here")


def declared():
    path = top_level_cmakelists()
    arguments = re.search(r"^project\(\s*qingwu_guali\b([^)]*)\)", path.read_text(encoding="utf-8"),
                          re.M).group(1)
    version = re.search(r"\bVERSION\s+(\S+)", arguments)
    name = re.search(r'\bDESCRIPTION\s+"([^"]+)"', arguments)
    if not version or not name or not re.fullmatch(r"\d+\.\d+\.\d+\.\d+", version.group(1)):
        sys.exit(f"project_version: {path} declares no VERSION of four numbers and DESCRIPTION")
    major, minor, patch, tweak = [int(n) for n in version.group(1).split(".")]
    return {
        "name": name.group(1),
        "version": version.group(1),
        # major.MM.PPTT, as the program shows it
        "shown": f"{major}.{minor:02d}.{patch:02d}{tweak:02d}",
    }


if __name__ == "__main__":
    fields = declared()
    unknown = [f for f in sys.argv[1:] if f not in fields]
    if unknown or len(sys.argv) < 2:
        sys.exit(__doc__.strip() if not unknown else f"project_version: no field {unknown[0]}")
    print("\n".join(fields[f] for f in sys.argv[1:]))
