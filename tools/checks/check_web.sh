#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page, end to end: builds the site with tools/web.sh and, in build/ with the tests, the
# reference it is held against (qingwu_web_reference: the desktop's answers and details); installs
# the pinned test tools with npm ci (tools/checks/web/package-lock.json); runs the page in Debian's
# chromium as a user does, every answer and its details against the desktop's, with axe, offline,
# a new release and more
# (tools/checks/web/browser_test.mjs); then Lighthouse on the mobile profile, whose figures it
# writes to build-web/figures.json (tools/checks/web/lighthouse.mjs). The site is served on
# 127.0.0.1 only. QINGWU_WEB_SHOTS=DIR keeps pictures of the page there. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/../.."
SECONDS=0

tools/web.sh
cmake -S . -B build -DQINGWU_BUILD_UI=ON -DQINGWU_BUILD_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target qingwu_web_reference >/dev/null
(cd tools/checks/web && timeout 600 npm ci --no-audit --no-fund --loglevel=error)

timeout 900 node tools/checks/web/browser_test.mjs
timeout 600 node tools/checks/web/lighthouse.mjs
echo "check_web: passed in ${SECONDS} s; the figures are in build-web/figures.json"
