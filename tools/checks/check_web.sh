#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page, end to end: builds the site with tools/web.sh and, natively, the reference it is
# held against (qingwu_web_reference, in build-web/native/); installs the pinned test tools with
# npm ci (tools/checks/web/package-lock.json); runs the page in Debian's chromium as a user does,
# every answer against the native engine's, with axe, offline and more
# (tools/checks/web/browser_test.mjs); then Lighthouse on the mobile profile, whose figures it
# writes to build-web/figures.json (tools/checks/web/lighthouse.mjs). The site is served on
# 127.0.0.1 only. QINGWU_WEB_SHOTS=DIR keeps pictures of the page there. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS=0

tools/web.sh
cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_UI=OFF \
  -DQINGWU_BUILD_TESTS=OFF -DQINGWU_BUILD_WEB=ON >/dev/null
cmake --build build-web/native -j"$(nproc)" --target qingwu_web_reference >/dev/null
(cd tools/checks/web && timeout 600 npm ci --no-audit --no-fund --loglevel=error)

timeout 900 node tools/checks/web/browser_test.mjs
timeout 600 node tools/checks/web/lighthouse.mjs
echo "check_web: passed in ${SECONDS} s; the figures are in build-web/figures.json"
