#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program in build-run/ and starts it. The tests build in
# build/ (tools/test.sh), the Windows program in build-windows/ (tools/windows.sh): none undoes
# another.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINGWU_BUILD_TESTS=OFF
cmake --build build-run -j"$(nproc)" --target qingwu-guali
# A window needs a desktop session; without one, say so rather than let Qt abort. --help and
# --version answer without a display.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --help "* && " $* " != *" --version "* ]]; then
  echo "tools/run.sh: built build-run/ui/qingwu-guali, but there is no display (DISPLAY and WAYLAND_DISPLAY are unset);" >&2
  echo "start it from a desktop session, or under Xvfb: xvfb-run build-run/ui/qingwu-guali $*" >&2
  exit 1
fi
exec build-run/ui/qingwu-guali "$@"
