#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program as a screen-reader user meets it: the real program under Xvfb, with a session
# bus and an AT-SPI bus of its own, at a fixed moment in 2009; check_accessibility.py types
# the entries with the keyboard, presses 本日运势, reads the reading back through AT-SPI and selects
# in it with Shift and the arrows, the caret and the selection read back with their events. Then,
# on the real clock, the edition chosen in the window: started with no option, this year's edition
# chosen by keyboard from the empty result's menu must give today's reading as --edition current
# does, nothing may be saved, and the next start is the 2009 edition again. Last, 本时运势 by the
# sun at 87.6° east on a machine in New York's zone: its details name 真太阳时 as python3-ephem has
# the sun there, and a clock set to that moment as Beijing time gives the same reading. Then the
# true solar time dialog by keyboard, opened from the result's menu: Tab through it to 确定 keeps
# the clock, or a longitude of -74, and typing xian selects 西安. By the 康熙 count (--strokes
# kangxi), 陳小明 in 繁體 and 魏静 in 简体 (静 counted as 靜) give the readings of 27 and 34 strokes.
# Run from the repository root after a build in build/. Options go to the Python part of 2009
# (--press-key KEY, --screenshot FILE, --hover); with QINGWU_A11Y_SHOTS set to a folder, pictures of
# the menu and of today's reading go there. Needs: at-spi2-core python3-pyatspi dbus-daemon xvfb
# xauth xdotool xclip faketime (tools/setup.sh ci brings them); pictures also need imagemagick.
set -euo pipefail
check=check_accessibility
# shellcheck source=tools/checks/x_session.sh
. "$(dirname "$0")/x_session.sh"
# The whole check, cleanup included, ends within this bound whatever hangs.
bound_to 240 "$@"
cd "$(dirname "$0")/../.."

program=build/ui/qingwu-guali
[ -x "$program" ] || fail "build $program first"

tmp=$(mktemp -d)
program_pid=""
cleanup() {
  # The program runs in a session of its own, so faketime goes with it; the AT-SPI bus goes with
  # its launcher and the registry daemon with that bus.
  stop_processes ${program_pid:+"-$program_pid"}
  [ "$1" -eq 0 ] || show_logs program launcher bus xvfb
  rm -rf "$tmp"
}
on_exit cleanup

# Sockets and the a11y bus address stay in the scratch folder, away from any desktop running here.
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_xvfb
start_accessibility_bus

# Starts the program (after the faketime command, if one is given) in a session of its own, with
# a home and settings folders of its own; stop_program ends it.
start_program() {
  HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    setsid "$@" >>"$tmp/program.log" 2>&1 &
  program_pid=$!
}
stop_program() {
  kill -- "-$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null || true  # ended by the signal
  program_pid=""
}
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache"

echo "== the reading of 2009"
# The moment that gives 王小明's day reading its known line.
start_program faketime '2009-06-10 14:05:00' "$program"
/usr/bin/python3 tools/checks/check_accessibility.py "$@"
stop_program

echo "== the edition chosen in the window, on today's clock"
start_program "$program" --edition current
/usr/bin/python3 tools/checks/check_accessibility.py --today-out "$tmp/today.json"
stop_program
start_program "$program"
/usr/bin/python3 tools/checks/check_accessibility.py --choose-this-year "$tmp/today.json"
stop_program
start_program "$program"
/usr/bin/python3 tools/checks/check_accessibility.py --starts-as-2009
stop_program

echo "== 繁體: Qt's own words and a name counted by Taiwan's standard strokes"
start_program faketime '2009-06-10 14:05:00' "$program" --script traditional
/usr/bin/python3 tools/checks/check_accessibility.py --traditional
stop_program

echo "== 繁體 by the 康熙 count"
start_program faketime '2009-06-10 14:05:00' "$program" --script traditional --strokes kangxi
/usr/bin/python3 tools/checks/check_accessibility.py --kangxi
stop_program

echo "== 简体 by the 康熙 count: 魏静, 静 counted as 靜"
start_program faketime '2009-06-10 14:05:00' "$program" --strokes kangxi
/usr/bin/python3 tools/checks/check_accessibility.py --kangxi-simplified
stop_program

echo "== 本时运势 by the sun at 87.6° east, on a machine in New York's zone"
TZ=America/New_York start_program "$program" --edition current --longitude 87.6
/usr/bin/python3 tools/checks/check_accessibility.py --solar-out "$tmp/solar.json"
stop_program
solar=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["solar"])' "$tmp/solar.json")
TZ=Asia/Shanghai start_program faketime "$solar" "$program" --edition current
/usr/bin/python3 tools/checks/check_accessibility.py --hour-reading "$tmp/solar.json"
stop_program
echo "== the true solar time dialog by keyboard: Tab to 确定 keeps the choice; xian finds 西安"
start_program "$program"
/usr/bin/python3 tools/checks/check_accessibility.py --solar-dialog 按电脑时钟的北京时间
stop_program
start_program "$program" --longitude -74
/usr/bin/python3 tools/checks/check_accessibility.py --solar-dialog -74
stop_program
# Fonts may leave a cache; settings or data would be the choice kept.
kept=$(find "$tmp/home" "$tmp/config" "$tmp/data" -mindepth 1 -not -type d)
if [ -n "$kept" ]; then
  echo "check_accessibility: the program wrote files: $kept" >&2
  exit 1
fi
echo "nothing written to the home, settings or data folders"
echo "accessibility check passed"
