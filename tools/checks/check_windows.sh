#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows program under wine. tools/windows.sh builds qingwu-guali.exe (and Qt for
# Windows when its cache is missing); its version record, icon, manifest and imports are read back
# with pefile. Then, on Xvfb: every test built for Windows, the window tests on the Windows screen;
# the message boxes read word for word; the program used as a person would: the entries filled
# in, 本日运势 pressed and its reading copied from the result, which must be the Linux program's
# answer at that moment, in 简体 and with --script traditional in 繁體; the instructions window;
# a box's own menu in 繁體; and both windows at 144 dpi (QINGWU_WINDOWS_DPI lists others), with a
# Chinese name pasted into the name box there. QINGWU_SCREENSHOTS=DIR keeps pictures of the
# screen. Every wait is bounded; everything started here is stopped.
set -euo pipefail
cd "$(dirname "$0")/../.."
check=check_windows
# shellcheck source=tools/checks/x_session.sh
. tools/checks/x_session.sh
tools/setup.sh windows

# The windows' titles: the name the top-level CMakeLists.txt declares.
title=$(python3 tools/checks/project_version.py name)
instructions_title=《$title》使用说明
linux_program=build/ui/qingwu-guali

work=$(mktemp -d)
pids=() # processes started here
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || timeout 20 "$wineserver" -k 2>/dev/null
  stop_processes "${pids[@]}"
  rm -rf "$work"
}
on_exit cleanup

# Waits up to $2 seconds for the process $1 to end and sets rc to its exit code; fails the check
# when it is still running then. Its id is dropped once it is reaped: the number may then soon be
# another process's, which the cleanup must not stop.
wait_ended() {
  local i id kept=()
  for ((i = 0; i < $2 * 10; i++)); do
    if ! kill -0 "$1" 2>/dev/null; then
      rc=0
      wait "$1" || rc=$?
      for id in "${pids[@]}"; do [ "$id" = "$1" ] || kept+=("$id"); done
      pids=("${kept[@]}")
      return 0
    fi
    sleep 0.1
  done
  fail "$3 still running after $2 s"
}

# A Windows of our own for this run.
use_wine "$work/wine"
unset DISPLAY
timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"

echo "== tools/windows.sh"
# Bounded like every other wait here: an hour covers a build of Qt from nothing (about 25 minutes).
timeout 3600 tools/windows.sh | tee "$work/windows.log"
exe=$(tail -n 1 "$work/windows.log")
[ -f "$exe" ] || fail "tools/windows.sh made no program"

echo "== what the program file says"
# Debian's own interpreter, which sees python3-pefile.
/usr/bin/python3 tools/checks/check_windows_exe.py "$exe" ui/assets/icons/qingwu-guali.ico
echo "objdump -p: $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"

echo "== what a user receives: the zip with the licence and the notices"
zip=$(sed -n 's/^[0-9]* bytes; //p' "$work/windows.log")
python3 - "$zip" "$exe" "$(dpkg-query -W -f='${Version}' qt6-base-dev)" <<'PY' || fail "the zip lacks the licence or the notices"
import sys, zipfile
path, exe, qt = sys.argv[1:]
with zipfile.ZipFile(path) as z:
    names = z.namelist()
    notices = z.read("NOTICES.txt").decode("utf-8")
    assert {"qingwu-guali.exe", "COPYING", "NOTICES.txt", "LICENSES/LGPL-3.0-only.txt"} <= set(names), names
    assert z.read("qingwu-guali.exe") == open(exe, "rb").read(), "not the program just built"
    assert f"qt6-base {qt}" in notices and "GCC RUNTIME LIBRARY EXCEPTION" in notices
print(f"{path}: {', '.join(names)}")
PY

echo "== on Xvfb"
tmp=$work
# Room for the main window at twice its size.
start_xvfb 1280x1200 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

echo "== every test, built for Windows, under wine; the window tests on the Windows screen"
timeout 1800 tools/windows.sh tests >"$work/tests-build.log" 2>&1 ||
  { tail -n 40 "$work/tests-build.log"; fail "the tests did not build for Windows"; }
# Xvfb runs no window manager: for the tests, wine's windows manage themselves rather than wait for
# one at every showing and hiding (seconds each, many minutes over the window tests). The program
# itself is then run as wine runs it on a desktop, its frame left to the (absent) manager.
wine_x11="HKCU\Software\Wine\X11 Driver"
timeout 60 "$wine" reg add "$wine_x11" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
  fail "could not tell wine that no window manager runs"
# One at a time: the window tests share one X server and one wineserver.
timeout 1800 ctest --test-dir build-windows-tests --no-tests=error --output-on-failure --timeout 300
timeout 60 "$wine" reg delete "$wine_x11" /v Managed /f >/dev/null 2>&1 || fail "could not set wine back"

# What the same program answers on Linux is the measure of the Windows one.
if [ ! -x "$linux_program" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)" --target qingwu-guali >/dev/null
fi
# Reads the message boxes' text under wine: the box's static controls, as Windows holds them.
x86_64-w64-mingw32-g++-posix -std=c++20 -municode -O2 -static -o "$work/message_box_text.exe" \
  tools/checks/message_box_text.cpp

# A fingerprint of the screen's pixels in a rectangle WxH+X+Y.
pixels() { timeout 10 import -window root -crop "$1" rgb:- | sha256sum; }
# Waits until the rectangle $1 looks the same twice, half a second apart: the window has settled.
settled() {
  local last="" now
  for _ in $(seq 40); do
    now=$(pixels "$1")
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.5
  done
  fail "$2 still changing after 20 s"
}
click() { timeout 15 xdotool mousemove --sync "$1" "$2" click 1; }
# With QINGWU_SCREENSHOTS=DIR, the screen as it is now, in DIR/windows-$1.png, to look at.
snapshot() {
  [ -z "${QINGWU_SCREENSHOTS:-}" ] || timeout 15 import -window root "$QINGWU_SCREENSHOTS/windows-$1.png"
}
key() { timeout 15 xdotool key --delay 50 "$@"; }

echo "== the command line: without a console, a message box with the Linux program's words"
# The help's first line names the program file, in Qt's words of the script in use.
usage_of_program() { sed -E '1s/^(Usage: |用法：).* \[(options|选项|選項)\]$/\1PROGRAM [\2]/'; }
# wine hands a program started from a shell no console and no standard handles of its own, as
# Windows does for a double-click or a shortcut.
# The Windows plugin takes none of X11's options: -title is refused there as any unknown option,
# as on Linux where the platform is not X11's.
for args in "--version:0" "--help:0" "--edition abc:2" "--edition 2100:2" "-title --version:2"; do
  set -- ${args%:*}
  # Linux writes an error after the program's name; the box holds the message alone. The help's
  # first line names the program file, wherever it is; its last line, where the licence and the
  # notices are: the copyright file on Linux, the files beside the program in the Windows zip.
  expected=$(DISPLAY= QT_QPA_PLATFORM=offscreen "$linux_program" "$@" 2>&1 | sed '1s/^qingwu-guali: //' |
    sed 's|：/[^：]*/share/doc/qingwu-guali/copyright$|：COPYING, NOTICES.txt|' | usage_of_program) || true
  "$wine" "$exe" "$@" >/dev/null 2>&1 &
  program=$!
  pids+=("$program")
  # The title goes to the helper as UTF-8, whatever the locale of the check.
  shown=$(LC_ALL=C.UTF-8 timeout 60 "$wine" "$work/message_box_text.exe" "$title" | tr -d '\r' |
    usage_of_program) ||
    fail "qingwu-guali.exe $* showed no message box titled $title"
  [ "$shown" = "$expected" ] ||
    fail "qingwu-guali.exe $*: the message box says \"$shown\", the Linux program \"$expected\""
  box=$(find_window "$title") || fail "the message box of qingwu-guali.exe $* is not on the screen"
  [ "$1" != --help ] || snapshot message-box
  timeout 15 xdotool windowfocus --sync "$box" key Return
  wait_ended "$program" 20 "qingwu-guali.exe $* (Return on its message box)"
  [ "$rc" = "${args#*:}" ] || fail "qingwu-guali.exe $* ended with code $rc, not ${args#*:}"
  echo "qingwu-guali.exe $*: a message box of $(wc -l <<<"$shown") lines, as on Linux, from \"$(head -n 1 <<<"$shown")\"; closed with Return, code $rc"
done
# In 繁體 the box is titled in 繁體 too.
args=(--script traditional --strokes bogus)
expected=$(DISPLAY= "$linux_program" "${args[@]}" 2>&1 | sed '1s/^qingwu-guali: //') || true
"$wine" "$exe" "${args[@]}" >/dev/null 2>&1 &
program=$!
pids+=("$program")
shown=$(LC_ALL=C.UTF-8 timeout 60 "$wine" "$work/message_box_text.exe" 青梧卦曆 | tr -d '\r') ||
  fail "qingwu-guali.exe ${args[*]} showed no message box titled 青梧卦曆"
[ "$shown" = "$expected" ] ||
  fail "qingwu-guali.exe ${args[*]}: the message box says \"$shown\", the Linux program \"$expected\""
box=$(find_window 青梧卦曆) || fail "the message box of qingwu-guali.exe ${args[*]} is not on the screen"
timeout 15 xdotool windowfocus --sync "$box" key Return
wait_ended "$program" 20 "qingwu-guali.exe ${args[*]} (Return on its message box)"
[ "$rc" = 2 ] || fail "qingwu-guali.exe ${args[*]} ended with code $rc, not 2"
echo "qingwu-guali.exe ${args[*]}: a message box titled 青梧卦曆 says \"$shown\"; code $rc"

# The main window's controls, in pixels from its client area's corner (the layout's twips / 15):
# the entry boxes with what is typed there, then the places that are clicked.
entries=("120 83 Wang" "120 148 1990" "96 189 6" "96 228 15" "96 268 9")
male=(100 113) day_button=(60 342) result=(106 427) instructions_button=(106 503)
result_box=(177 100 18 377) # Label10, where the reading is drawn: width, height, left, top

# Presses the keys given, which copy something in the focused window; prints what the clipboard then
# holds, or nothing when the copy never came: a marker put there first must be replaced, as the
# other program may still own it.
copy_with() {
  local copied="" marker="not copied $RANDOM$RANDOM"
  printf '%s' "$marker" | timeout 5 xclip -i -selection clipboard
  [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$marker" ] ||
    fail "could not put a marker into the clipboard"
  key "$@"
  for _ in $(seq 25); do
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ -n "$copied" ] && [ "$copied" != "$marker" ] && break
    copied=""
    sleep 0.2
  done
  printf '%s' "$copied"
}

# Fills in the main window $1 as a person would, with the mouse and the keyboard, presses 本日运势
# and copies the result with Ctrl+C; prints what the clipboard then holds (copy_with).
press_and_copy() {
  local window=$1 x y entry ex ey text before rect
  read -r x y < <(place_of "$window")
  rect=${result_box[0]}x${result_box[1]}+$((x + result_box[2]))+$((y + result_box[3]))
  settled "$(size_of "$window")+$x+$y" "the main window"
  timeout 15 xdotool windowfocus --sync "$window"
  for entry in "${entries[@]}"; do
    read -r ex ey text <<<"$entry"
    click $((x + ex)) $((y + ey))
    timeout 15 xdotool type --delay 50 "$text"
  done
  click $((x + male[0])) $((y + male[1]))
  before=$(pixels "$rect")
  click $((x + day_button[0])) $((y + day_button[1]))
  for _ in $(seq 50); do
    [ "$(pixels "$rect")" != "$before" ] && break
    sleep 0.2
  done
  [ "$(pixels "$rect")" != "$before" ] || fail "pressing 本日运势 left the result as it was"
  settled "$rect" "the result"
  click $((x + result[0])) $((y + result[1]))
  copy_with ctrl+c
}

# The day of a press: the day's reading turns at midnight and at 23:00, when the double-hour of the
# next day begins.
reading_day() { date -d '+1 hour' +%F; }

echo "== qingwu-guali.exe --edition current, and the Linux program, both pressed for the day's reading"
for attempt in 1 2; do
  day=$(reading_day)
  "$wine" "$exe" --edition current >"$work/program.log" 2>&1 &
  pids+=($!)
  window=$(find_window "$title") || fail "no window titled $title within 60 s: $(cat "$work/program.log")"
  [ "$(size_of "$window")" = 211x514 ] || fail "the main window is $(size_of "$window"), not 211x514"
  read -r x y < <(place_of "$window")
  echo "main window: \"$(xdotool getwindowname "$window")\", 211x514 at $x,$y"
  windows_answer=$(press_and_copy "$window")
  [ -n "$windows_answer" ] || fail "Ctrl+C on the result put nothing on the clipboard"
  snapshot answer

  QT_QPA_PLATFORM=xcb "$linux_program" --edition current >"$work/linux.log" 2>&1 &
  linux_pid=$!
  pids+=("$linux_pid")
  linux_window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$linux_pid" | head -n 1) ||
    fail "the Linux program showed no window: $(cat "$work/linux.log")"
  linux_answer=$(press_and_copy "$linux_window")
  kill "$linux_pid"
  wait_ended "$linux_pid" 10 "the Linux program, sent TERM,"
  [ "$windows_answer" = "$linux_answer" ] && break
  [ "$attempt" = 1 ] && [ "$(reading_day)" != "$day" ] || {
    echo "the Windows program: $windows_answer" >&2
    echo "the Linux program:   $linux_answer" >&2
    fail "the two programs answered 本日运势 differently"
  }
  echo "the day turned between the presses; once more"
  timeout 20 "$wineserver" -k
done
# A reading ends in its grade (and the full stop of its sentence); a message in none.
grep -qE '【(吉|半吉|半凶|凶)】。?$' <<<"$windows_answer" ||
  fail "本日运势 answered \"$windows_answer\", not a reading"
echo "本日运势: \"$windows_answer\", word for word the Linux program's"

# 使用说明 opens the instructions window.
click $((x + instructions_button[0])) $((y + instructions_button[1]))
second=$(find_window "$instructions_title") || fail "使用说明 opened no window titled $instructions_title"
[ "$(size_of "$second")" = 591x393 ] || fail "the instructions window is $(size_of "$second"), not 591x393"
echo "使用说明: \"$(xdotool getwindowname "$second")\", 591x393"
snapshot 96-instructions

echo "== started with no option, the 2009 edition; this year's chosen from the result's menu by mouse"
timeout 20 "$wineserver" -k
"$wine" "$exe" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(find_window "$title") || fail "no window titled $title within 60 s: $(cat "$work/program.log")"
read -r x y < <(place_of "$window")
settled "211x514+$x+$y" "the main window"
banner_2009=$(pixels "211x59+$x+$y")
# The empty result's menu: 复制 (greyed), then this year's edition, the first that Down reaches.
timeout 15 xdotool mousemove --sync $((x + result[0])) $((y + result[1])) click 3
sleep 1
snapshot edition-menu
key Down Return
for _ in $(seq 50); do
  [ "$(pixels "211x59+$x+$y")" != "$banner_2009" ] && break
  sleep 0.2
done
[ "$(pixels "211x59+$x+$y")" != "$banner_2009" ] || fail "choosing this year's edition left the banner as it was"
chosen_answer=$(press_and_copy "$window")
if [ "$chosen_answer" = "$linux_answer" ]; then
  echo "this year's edition from the menu: the banner redrawn, 本日运势 gives \"$chosen_answer\", as --edition current"
elif [ "$(reading_day)" = "$day" ]; then
  fail "after choosing this year's edition 本日运势 gave \"$chosen_answer\", not \"$linux_answer\""
else
  echo "the day turned since the first press: the reading after the choice is not compared"
fi

echo "== --script traditional: the reading in 繁體, word for word the Linux program's; Qt's own words in a box's menu"
# The windows' titles in 繁體, as the zh_TW translation has them.
title_traditional=青梧卦曆
instructions_traditional=《青梧卦曆》使用說明
timeout 20 "$wineserver" -k
day=$(reading_day)
"$wine" "$exe" --edition current --script traditional >"$work/program.log" 2>&1 &
pids+=($!)
window=$(find_window "$title_traditional") ||
  fail "no window titled $title_traditional within 60 s: $(cat "$work/program.log")"
read -r x y < <(place_of "$window")
traditional_answer=$(press_and_copy "$window")
[ -n "$traditional_answer" ] || fail "Ctrl+C on the result in 繁體 put nothing on the clipboard"
snapshot traditional-answer
QT_QPA_PLATFORM=xcb "$linux_program" --edition current --script traditional >"$work/linux.log" 2>&1 &
linux_pid=$!
pids+=("$linux_pid")
linux_window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$linux_pid" | head -n 1) ||
  fail "the Linux program showed no window: $(cat "$work/linux.log")"
linux_traditional=$(press_and_copy "$linux_window")
kill "$linux_pid"
wait_ended "$linux_pid" 10 "the Linux program, sent TERM,"
if [ "$(reading_day)" = "$day" ]; then
  [ "$traditional_answer" = "$linux_traditional" ] ||
    fail "in 繁體 the Windows program answered \"$traditional_answer\", the Linux program \"$linux_traditional\""
  [ "$traditional_answer" != "$linux_answer" ] || fail "in 繁體 本日運勢 answered in 简体: \"$traditional_answer\""
  echo "本日運勢 in 繁體: \"$traditional_answer\", word for word the Linux program's"
else
  echo "the day turned since the first press: the reading in 繁體 is not compared"
fi
timeout 15 xdotool windowfocus --sync "$window"
timeout 15 xdotool mousemove --sync $((x + 120)) $((y + 83)) click 3
sleep 1
snapshot traditional-name-box-menu
key Escape
click $((x + instructions_button[0])) $((y + instructions_button[1]))
second=$(find_window "$instructions_traditional") ||
  fail "使用說明 opened no window titled $instructions_traditional"
echo "使用說明 in 繁體: \"$(xdotool getwindowname "$second")\""
snapshot traditional-instructions

# A length of $1 pixels at 96 dpi, at $2 dpi, rounded as Qt rounds a window's size.
scaled() { echo $((($1 * $2 + 48) / 96)); }

# Scaled screens: most Windows laptops run at 125 % or 150 %. Both windows must grow by the scale.
pasted_name=陈小明
for dpi in ${QINGWU_WINDOWS_DPI:-144}; do
  echo "== at $dpi dpi"
  timeout 20 "$wineserver" -k
  timeout 60 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || fail "could not set $dpi dpi"
  "$wine" "$exe" --edition current >"$work/program.log" 2>&1 &
  pids+=($!)
  window=$(find_window "$title") || fail "no window titled $title at $dpi dpi: $(cat "$work/program.log")"
  size=$(scaled 211 "$dpi")x$(scaled 514 "$dpi")
  [ "$(size_of "$window")" = "$size" ] || fail "at $dpi dpi the main window is $(size_of "$window"), not $size"
  read -r x y < <(place_of "$window")
  settled "$size+$x+$y" "the main window at $dpi dpi"
  snapshot "$dpi-main"
  # A Chinese name copied in another program, pasted into the name box with Ctrl+V, then copied
  # back out of it: through the Windows clipboard both ways, the box must hold the name. Then the
  # box's own menu, in Qt's Chinese words.
  read -r ex ey _ <<<"${entries[0]}"
  printf '%s' "$pasted_name" | timeout 5 xclip -i -selection clipboard
  click $((x + $(scaled "$ex" "$dpi"))) $((y + $(scaled "$ey" "$dpi")))
  key ctrl+a ctrl+v
  held=$(copy_with ctrl+a ctrl+c)
  [ "$held" = "$pasted_name" ] || fail "at $dpi dpi the name box holds \"$held\" after pasting $pasted_name"
  key End
  snapshot "$dpi-pasted-name"
  # The pointer is still on the box from the click; a move there would wait for ever.
  timeout 15 xdotool click 3
  sleep 1
  snapshot "$dpi-name-box-menu"
  key Escape
  echo "at $dpi dpi: $pasted_name pasted into the name box and copied back out"
  click $((x + $(scaled "${instructions_button[0]}" "$dpi"))) $((y + $(scaled "${instructions_button[1]}" "$dpi")))
  second=$(find_window "$instructions_title") || fail "使用说明 opened no window at $dpi dpi"
  wanted=$(scaled 591 "$dpi")x$(scaled 393 "$dpi")
  [ "$(size_of "$second")" = "$wanted" ] ||
    fail "at $dpi dpi the instructions window is $(size_of "$second"), not $wanted"
  echo "main window $size, instructions window $wanted"
  snapshot "$dpi-instructions"
done

timeout 20 "$wineserver" -k
echo "Windows check passed in ${SECONDS} s"
