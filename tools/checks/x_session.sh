# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2154  # the callers set $check and $tmp and use $wine
# Sourced by the checks that run programs under Xvfb: a time bound for the whole check, a private X
# server and a session bus with the AT-SPI bus on it (their sockets and logs in the caller's scratch
# folder $tmp), wine, the windows found with xdotool, and the stopping of everything started. $check
# names the caller in messages. The starters return 1 with a message on stderr when what they start
# does not come up, and leave the ids of what they started in xvfb_pid, bus_pid and launcher_pid,
# which stop_processes stops.
xvfb_pid="" bus_pid="" launcher_pid=""

fail() {
  echo "$check: $*" >&2
  exit 1
}

# Runs the calling script again under timeout(1), with the script's arguments after $1, unless it
# already runs so: the whole check, cleanup included, then ends within $1 seconds whatever hangs.
# Call it before any cd, as $0 may be a relative path.
bound_to() {
  local seconds=$1
  shift
  [ "${QINGWU_BOUNDED:-}" = "$0" ] && return 0
  QINGWU_BOUNDED=$0 exec timeout -k 10 "$seconds" "$0" "$@"
}

# Has the function $1 clean up when the script ends, however it ends (TERM, INT and HUP end it with
# 124, as timeout(1) reports), with the exit status as its argument; the script then ends with that
# status.
on_exit() {
  # shellcheck disable=SC2064  # the name is fixed now
  trap "x_session_exit $1" EXIT
  trap 'exit 124' TERM INT HUP
}
x_session_exit() {
  local status=$?
  set +e
  trap - EXIT TERM INT HUP
  trap '' PIPE # a reader that went away must not stop the cleanup
  "$1" "$status"
  exit "$status"
}

# The parent of the process $1, or nothing when none runs under that number.
parent_of() { awk '/^PPid:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# Stops the processes $@ (a negative id for a whole process group: what setsid started, with all
# it forks) and the X server and buses started here: TERM first; then, once they and this script's
# background jobs have ended or after 5 s at most, KILL for whatever is left. A process this shell
# started is signalled only while it is still its child, running or not yet reaped: once reaped,
# its number may already be another process's (bash still knows such a number, which wait answers
# at once, where for a number never this shell's child it answers 127). Any other id, and a
# process group, only while it runs.
stop_processes() {
  local - id children=() others=() living=()
  set +e
  for id in "$@" "$launcher_pid" "$bus_pid" "$xvfb_pid"; do
    [ -n "$id" ] || continue
    if [ "${id#-}" = "$id" ] && [ "$(parent_of "$id")" = "$$" ]; then
      children+=("$id")
    elif [ "${id#-}" != "$id" ] || { wait "$id" 2>/dev/null; [ $? -eq 127 ]; }; then
      kill -0 -- "$id" 2>/dev/null && others+=("$id")
    fi
  done
  for id in "${children[@]}" "${others[@]}"; do kill -- "$id" 2>/dev/null; done
  for _ in $(seq 50); do
    living=()
    for id in "${children[@]}"; do [ "$(parent_of "$id")" = "$$" ] && living+=("$id"); done
    # kill -0 -- -ID asks after a whole process group as kill -0 ID after one process.
    for id in "${others[@]}"; do kill -0 -- "$id" 2>/dev/null && living+=("$id"); done
    [ ${#living[@]} -eq 0 ] && [ -z "$(jobs -pr)" ] && break
    sleep 0.1
  done
  # Only what still runs: an id that has ended may already be another process's.
  for id in "${living[@]}"; do kill -9 -- "$id" 2>/dev/null; done
  for id in $(jobs -pr); do kill -9 "$id" 2>/dev/null; done
  xvfb_pid="" bus_pid="" launcher_pid=""
}

# The last lines of each log $tmp/NAME.log of the names given, on stderr: for a failed check.
show_logs() {
  local log
  for log in "$@"; do
    [ -s "$tmp/$log.log" ] && { echo "--- $log output"; tail -n 20 "$tmp/$log.log"; } >&2
  done
  return 0
}

# Waits up to $2 seconds for the file $1 to have something in it.
wait_for_file() {
  for _ in $(seq $(($2 * 10))); do [ -s "$1" ] && return 0; sleep 0.1; done
  echo "$check: nothing in $(basename "$1") after $2 s" >&2
  return 1
}

# An X server on the first free display, reachable only with this check's cookie, its screen
# ${1:-1024x768} pixels. The server takes every cookie in its file, so the entry's display number
# does not matter until clients look it up.
start_xvfb() {
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : >"$tmp/server.auth"
  xauth -q -f "$tmp/server.auth" add :0 . "$cookie"
  Xvfb -displayfd 3 -auth "$tmp/server.auth" -nolisten tcp -screen 0 "${1:-1024x768}x24" \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for_file "$tmp/display" 10 || return 1
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY XAUTHORITY=$tmp/client.auth
  : >"$XAUTHORITY"
  xauth -q add "$DISPLAY" . "$cookie"
}

# A session bus that starts nothing by itself, so all that runs on it was started here; then the
# AT-SPI bus launcher on it, ready before the program looks for it.
start_accessibility_bus() {
  cat >"$tmp/session-bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$tmp/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$tmp/session-bus.conf" --nofork --print-address=4 \
    4>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
  bus_pid=$!
  wait_for_file "$tmp/bus-address" 10 || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/launcher.log" 2>&1 &
  launcher_pid=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$check: no AT-SPI bus after 10 s" >&2
  return 1
}

# wine and wineserver (Debian's wine64 package keeps them out of PATH; the wine package would add
# wrappers), with a Windows of their own in the folder $1; no installer for .NET or the HTML
# engine is asked for.
use_wine() {
  wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# The X window titled exactly $1, once it shows: its id, or a failure after ${2:-60} s.
find_window() {
  local id
  id=$(timeout "${2:-60}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$id" ] && echo "$id"
}
# The size of an X window, WxH (for a program under wine, its client area: the frame is the
# window manager's), and its place, "X Y".
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
place_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }
