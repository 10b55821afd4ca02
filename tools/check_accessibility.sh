#!/usr/bin/env bash
# Checks the program as a screen-reader user meets it: the real program under Xvfb, with a session
# bus and an AT-SPI bus of its own, at a fixed moment in 2009; tools/check_accessibility.py types
# the entries with the keyboard, presses 本日运势 and reads the reading back through AT-SPI.
# Run from the repository root after a build in build/. Options go to the Python part
# (--press-key KEY, --screenshot FILE, --hover). Needs: at-spi2-core python3-pyatspi dbus-daemon
# xvfb xauth xdotool faketime (tools/setup.sh ci brings them); --screenshot also needs imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

# The whole check, cleanup included, ends within this bound whatever hangs.
if [ -z "${QINGWU_A11Y_BOUNDED:-}" ]; then
  QINGWU_A11Y_BOUNDED=1 exec timeout -k 10 90 "$0" "$@"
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
. tools/x_session.sh
start_xvfb
start_accessibility_bus

# The moment that gives 王小明's day reading its known line.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  setsid faketime '2009-06-10 14:05:00' "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!

/usr/bin/python3 tools/check_accessibility.py "$@"
