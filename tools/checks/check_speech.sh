#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to the program through a real screen reader: Orca, speaking through speech-dispatcher
# into a file instead of a sound card, beside the real program under Xvfb with a session bus and
# an AT-SPI bus of its own, at a fixed moment in 2009. check_speech.py types the entries with
# the keyboard, presses 本日运势, moves on to the result and opens the instructions, then
# changes the edition from the result's menu (to 2026 by the dialog of another year, and back to
# 2009), and requires what Orca says (its debug file has every utterance); then, with the program
# in 繁體, it presses 本日運勢 for 張小明 and requires the reading in 繁體. Run from the
# repository root after a build in build/. Needs: orca speech-dispatcher procps bsdutils
# at-spi2-core python3-pyatspi dbus-daemon xvfb xauth xdotool faketime (tools/setup.sh ci brings
# them). With QINGWU_SPEECH_LOGS set to a folder, the logs, Orca's debug file and what
# speech-dispatcher was given are kept there.
set -euo pipefail
check=check_speech
# shellcheck source=tools/checks/x_session.sh
. "$(dirname "$0")/x_session.sh"
# The whole check, cleanup and one more try included, ends within this bound whatever hangs.
bound_to 480 "$@"
cd "$(dirname "$0")/../.."

program=build/ui/qingwu-guali
[ -x "$program" ] || fail "build $program first"

# Orca will not start beside another Orca of the same user, and stops nobody else's here.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  fail "another Orca of this user is running, and Orca starts only alone"
fi

# check_speech.py ends with this when Orca said nothing at all after its start: that is Orca's
# start failing, not the program, and is worth one more try.
orca_silent=75

tmp="" speechd_pid="" script_pid="" program_pid=""
stop_all() {
  local -
  set +e  # whatever has already ended
  # The program, script(1) and speech-dispatcher run in sessions of their own, so their helpers
  # (and faketime) go with them; Orca has the session script(1) gave it, and told its own process
  # id; the AT-SPI bus goes with its launcher and the registry with that bus.
  local orca_pid=""
  [ -n "$tmp" ] && [ -s "$tmp/orca.pid" ] && orca_pid=$(cat "$tmp/orca.pid")
  stop_processes ${orca_pid:+"$orca_pid"} ${program_pid:+"-$program_pid"} ${script_pid:+"-$script_pid"} \
    ${speechd_pid:+"-$speechd_pid"}
  wait 2>/dev/null
  speechd_pid="" script_pid="" program_pid=""
}
cleanup() {
  stop_all
  [ "$1" -eq 0 ] || [ -z "$tmp" ] || show_logs program orca speechd launcher bus xvfb
  if [ -n "$tmp" ] && [ -n "${QINGWU_SPEECH_LOGS:-}" ]; then
    mkdir -p "$QINGWU_SPEECH_LOGS" && cp "$tmp"/*.log "$tmp"/orca.debug "$tmp"/spoken.txt \
      "$QINGWU_SPEECH_LOGS" 2>/dev/null
  fi
  [ -n "$tmp" ] && rm -rf "$tmp"
}
on_exit cleanup

# One run of everything, in a fresh scratch folder.
listen() {
  tmp=$(mktemp -d)
  # Sockets, settings and caches stay in the scratch folder, away from any desktop running here:
  # Orca starts from its default settings, speech-dispatcher from the settings written below.
  export XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
  export XDG_CACHE_HOME=$tmp/cache HOME=$tmp/home
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"

  start_xvfb || return 1
  start_accessibility_bus || return 1

  # speech-dispatcher with one output module, which writes each text it is given to a file, in
  # UTF-8 for each language Orca may ask for. It still opens a sound output, so libao's null
  # driver stands in for a sound card.
  printf 'default_driver=null\nquiet\n' >"$HOME/.libao"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "zh"
LanguageDefaultModule "zh" "file"
CONF
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>$tmp/spoken.txt"
AddVoice "zh" "MALE1" "zh"
AddVoice "en" "MALE1" "en"
GenericLanguage "zh" "zh" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
CONF
  setsid speech-dispatcher --run-single --timeout 0 \
    --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" >"$tmp/speechd.log" 2>&1 &
  speechd_pid=$!
  for i in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    [ "$i" -eq 100 ] && { echo "check_speech: no speech-dispatcher socket after 10 s" >&2; return 1; }
    sleep 0.1
  done

  # Orca in Chinese, as the program's users hear it; the locale need not be installed, since Orca
  # takes its messages by LANGUAGE. Orca writes its debug file in blocks, the last of them lost
  # when it ends; written to a terminal it goes a line at a time, so it runs under script(1),
  # which copies the terminal's output into the file as it comes.
  LANGUAGE=zh_CN:zh setsid script --quiet --flush --return --command \
    "echo \$\$ >'$tmp/orca.pid'; exec orca --debug-file /dev/tty" "$tmp/orca.debug" \
    </dev/null >"$tmp/orca.log" 2>&1 &
  script_pid=$!

  # The moment that gives 王小明's day reading its known line.
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    setsid faketime '2009-06-10 14:05:00' "$program" "${program_args[@]}" >"$tmp/program.log" 2>&1 &
  program_pid=$!

  /usr/bin/python3 tools/checks/check_speech.py --orca-debug "$tmp/orca.debug" \
    --spoken "$tmp/spoken.txt" --orca-silent-status "$orca_silent" "$@"
}

# A run, and one more when Orca's start failed.
session() {
  local status=0
  listen "$@" || status=$?
  if [ "$status" -eq "$orca_silent" ]; then
    echo "check_speech: Orca said nothing after its start; trying once more (Orca's start failed," \
      "not the program)"
    for log in orca speechd; do [ -s "$tmp/$log.log" ] && tail -n 20 "$tmp/$log.log"; done
    stop_all
    rm -rf "$tmp"
    tmp=""
    status=0
    listen "$@" || status=$?
  fi
  return "$status"
}

program_args=()
session "$@" || exit "$?"
stop_all
rm -rf "$tmp"
tmp=""
echo "== 繁體: 張小明's reading spoken"
program_args=(--script traditional)
session --traditional
