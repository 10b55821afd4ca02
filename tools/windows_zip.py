#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs what a Windows user receives: qingwu-guali.exe with COPYING and NOTICES.txt beside it, and
in LICENSES/ the texts of the other licences whose terms it carries (LGPL-3.0, Qt's, among them).

NOTICES.txt is packaging/windows/NOTICES.txt.in with the versions filled in, followed by Debian's
copyright records of the packages whose code is linked into the program (Qt's, with the code Qt
bundles, MinGW-w64's runtime and GCC's), which hold every licence text and copyright notice.
Usage: windows_zip.py EXE ZIP   (run by tools/windows.sh; the versions are read with dpkg-query)
"""
import re
import subprocess
import sys
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "checks"))
from project_version import declared  # noqa: E402

# Debian's source package, the binary package that is installed to build, and its copyright record.
RECORDS = [
    ("qt6-base", "qt6-base-dev", "/usr/share/doc/qt6-base-dev/copyright"),
    ("mingw-w64", "mingw-w64-x86-64-dev", "/usr/share/doc/mingw-w64-x86-64-dev/copyright"),
    ("gcc-mingw-w64", "g++-mingw-w64-x86-64-posix", "/usr/share/doc/gcc-mingw-w64-base/copyright"),
]


def installed_version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                         text=True, check=True)
    return out.stdout.strip()


def notices():
    versions = {source: installed_version(binary) for source, binary, _ in RECORDS}
    text = (ROOT / "packaging" / "windows" / "NOTICES.txt.in").read_text(encoding="utf-8")
    for key, value in [("@VERSION@", declared()["shown"]), ("@QT_SOURCE_VERSION@", versions["qt6-base"]),
                       ("@MINGW_VERSION@", versions["mingw-w64"]),
                       ("@GCC_VERSION@", versions["gcc-mingw-w64"])]:
        text = text.replace(key, value)
    if re.search(r"@[A-Z_]+@", text):
        sys.exit("windows_zip: a version was left unfilled in NOTICES.txt")
    for source, _, record in RECORDS:
        title = f"Debian's copyright record of {source} {versions[source]}"
        text += f"\n\n{title}\n{'=' * len(title)}\n\n" + Path(record).read_text(encoding="utf-8")
    return text


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe, target = Path(sys.argv[1]), Path(sys.argv[2])
    with zipfile.ZipFile(target, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.write(exe, exe.name)
        z.write(ROOT / "COPYING", "COPYING")
        z.writestr("NOTICES.txt", notices())
        for text in sorted((ROOT / "LICENSES").glob("*.txt")):
            if text.name != "GPL-3.0-or-later.txt":  # that is COPYING
                z.write(text, f"LICENSES/{text.name}")
        z.write("/usr/share/common-licenses/LGPL-3", "LICENSES/LGPL-3.0-only.txt")


if __name__ == "__main__":
    main()
