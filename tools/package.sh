#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package qingwu-guali from a clean Release build in build-package/ (tests off)
# with CPack; progress goes to stderr and the last line printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh package >&2

# Debian's own compiler and linker flags (hardening), as a Debian build would use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

rm -rf build-package
echo "== configuring and building build-package/ (Release)" >&2
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_TESTS=OFF >/dev/null
cmake --build build-package -j2 >/dev/null
echo "== packing" >&2
(cd build-package && cpack -G DEB >/dev/null)
debs=(build-package/qingwu-guali_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package.sh: no single .deb in build-package/" >&2; exit 1; }
realpath "${debs[0]}"
