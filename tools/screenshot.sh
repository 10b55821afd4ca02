#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture, docs/screenshot.png (or the file given): the window under Xvfb at
# 10 June 2009 14:05 with 王小明's reading of the day and, over it, the tooltip that tells how it was
# cast. The run is tools/checks/check_accessibility.sh's, which types the entries and presses
# 本日运势, with the pointer then resting on the result. Rerun it after a build in build/ when the
# window changes.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh screenshot
out=${1:-docs/screenshot.png}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tools/checks/check_accessibility.sh --hover --screenshot "$tmp/screen.png"
mkdir -p "$(dirname "$out")"
# The empty black screen around the window and the tooltip goes; no time stamps, so an unchanged
# window gives the same file.
convert "$tmp/screen.png" -trim +repage -strip -define png:exclude-chunks=date,time "$out"
echo "screenshot: $out ($(identify -format '%wx%h' "$out"))"
