#!/usr/bin/env bash
# Checks the program as a screen-reader user meets it: the real program under Xvfb, with a session
# bus and an AT-SPI bus of its own, at a fixed moment in 2009; tools/checks/check_accessibility.py types
# the entries with the keyboard, presses 本日运势 and reads the reading back through AT-SPI. Then,
# on the real clock, the edition chosen in the window: started with no option, this year's edition
# chosen by keyboard from the empty result's menu must give today's reading as --edition current
# does, nothing may be saved, and the next start is the 2009 edition again.
# Run from the repository root after a build in build/. Options go to the Python part of 2009
# (--press-key KEY, --screenshot FILE, --hover); with QINGWU_A11Y_SHOTS set to a folder, pictures of
# the menu and of today's reading go there. Needs: at-spi2-core python3-pyatspi dbus-daemon xvfb
# xauth xdotool faketime (tools/setup.sh ci brings them); pictures also need imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The whole check, cleanup included, ends within this bound whatever hangs.
if [ -z "${QINGWU_A11Y_BOUNDED:-}" ]; then
  QINGWU_A11Y_BOUNDED=1 exec timeout -k 10 180 "$0" "$@"
fi

program=build/ui/qingwu-guali
[ -x "$program" ] || { echo "check_accessibility: build $program first" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb_pid="" bus_pid="" launcher_pid="" program_pid=""
cleanup() {
  local status=$?
  set +e
  trap - EXIT TERM INT HUP
  trap '' PIPE  # a reader that went away must not stop the cleanup
  # The program runs in a session of its own, so faketime goes with it; the AT-SPI bus goes with
  # its launcher and the registry daemon with that bus.
  [ -n "$program_pid" ] && kill -- "-$program_pid" 2>/dev/null
  for pid in $launcher_pid $bus_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  for _ in $(seq 50); do [ -z "$(jobs -pr)" ] && break; sleep 0.1; done
  [ -n "$program_pid" ] && kill -9 -- "-$program_pid" 2>/dev/null
  for pid in $(jobs -pr); do kill -9 "$pid" 2>/dev/null; done
  if [ "$status" -ne 0 ]; then
    for log in program launcher bus xvfb; do
      [ -s "$tmp/$log.log" ] && { echo "--- $log output"; tail -n 20 "$tmp/$log.log"; } >&2
    done
  fi
  rm -rf "$tmp"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 124' TERM INT HUP

# Sockets and the a11y bus address stay in the scratch folder, away from any desktop running here.
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

check=check_accessibility
. tools/checks/x_session.sh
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
# Fonts may leave a cache; settings or data would be the choice kept.
kept=$(find "$tmp/home" "$tmp/config" "$tmp/data" -mindepth 1 -not -type d)
if [ -n "$kept" ]; then
  echo "check_accessibility: the program wrote files: $kept" >&2
  exit 1
fi
echo "nothing written to the home, settings or data folders"
echo "accessibility check passed"
