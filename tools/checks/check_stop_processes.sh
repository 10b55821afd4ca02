#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that stop_processes (tools/checks/x_session.sh) stops what it is given and nothing else:
# a child of this shell still running, a process group, a process another started; never a
# number this shell has already reaped, which may by now be another process's. That reuse is
# played by answering kill -0 for the reaped number as though it ran, without signalling it.
# Needs bash and coreutils only; ctest runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
check=check_stop_processes
# shellcheck source=tools/checks/x_session.sh
. tools/checks/x_session.sh

tmp=$(mktemp -d)
# A child that has ended and been reaped here.
sleep 30 &
reaped=$!
builtin kill "$reaped"
wait "$reaped" || true
# A child still running, and one in a process group of its own.
sleep 30 &
child=$!
setsid sleep 30 &
group=$!
# A process another started: its parent, a subshell, is gone.
(sleep 30 & echo $! >"$tmp/foreign")
foreign=$(cat "$tmp/foreign")
# Set once the processes are started, which would otherwise carry it until they run sleep.
trap 'status=$?; builtin kill "$child" "-$group" "$foreign" 2>/dev/null || true; rm -rf "$tmp"; exit $status' EXIT

# Every signal stop_processes sends, as "SIGNAL ID", into $tmp/sent; the reaped number plays a
# process that runs now, and gets no real signal.
kill() {
  local signal=TERM
  case "$1" in
    -0) signal=0; shift ;;
    -9) signal=KILL; shift ;;
  esac
  [ "$1" != -- ] || shift
  [ "$signal" = 0 ] || echo "$signal $1" >>"$tmp/sent"
  if [ "$1" = "$reaped" ]; then return 0; fi
  if [ "$signal" = 0 ]; then builtin kill -0 -- "$1"; else builtin kill -"$signal" -- "$1"; fi
}

: >"$tmp/sent"
stop_processes "$reaped" "$child" "-$group" "$foreign"
sent=$(sort -u "$tmp/sent" | tr '\n' ',')
echo "stop_processes $reaped (reaped) $child (a child) -$group (a group) $foreign (another's) sent: $sent"
! grep -q " $reaped\$" "$tmp/sent" || fail "stop_processes signalled $reaped, which this shell had reaped"
for id in "$child" "-$group" "$foreign"; do
  grep -q "^TERM $id\$" "$tmp/sent" || fail "stop_processes sent no TERM to $id"
done
for id in "$child" "$foreign"; do
  ! builtin kill -0 "$id" 2>/dev/null || fail "$id still runs after stop_processes"
done
! builtin kill -0 -- "-$group" 2>/dev/null || fail "the group $group still runs after stop_processes"
echo "stop_processes check passed"
