#!/usr/bin/env bash
# Checks the Windows program under wine: first the engine's tests built for Windows, then
# tools/windows.sh's qingwu-guali.exe (which builds Qt for Windows when its cache is missing): its
# version record, icon and imports read back with pefile, its command line, and the program on
# Xvfb: the main window, a forecast and the instructions window. Stops everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh windows

title=青梧卦历
instructions_title=《青梧卦历》使用说明

work=$(mktemp -d)
pids=() # processes started here
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || "$wineserver" -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check_windows: $*" >&2
  exit 1
}

# Debian's wine64 package keeps its programs out of PATH; the wine package would add wrappers.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
# A Windows of our own for this run; no installer for .NET or the HTML engine is asked for.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
"$wine" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$work/wineboot.log")"

echo "== the engine's tests, built for Windows, under wine"
cmake -G Ninja -S . -B build-windows-engine -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_UI=OFF -DQINGWU_BUILD_TESTS=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build build-windows-engine -j"$(nproc)" >"$work/engine-build.log" ||
  { cat "$work/engine-build.log"; fail "the engine did not build for Windows"; }
ctest --test-dir build-windows-engine --output-on-failure -j"$(nproc)"

echo "== tools/windows.sh"
tools/windows.sh | tee "$work/windows.log"
exe=$(tail -n 1 "$work/windows.log")
[ -f "$exe" ] || fail "tools/windows.sh made no program"

echo "== what the program file says"
# Debian's own interpreter, which sees python3-pefile.
/usr/bin/python3 tools/check_windows_exe.py "$exe" ui/assets/icons/qingwu-guali.ico
echo "objdump -p: $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr '\n' ' ')"

echo "== on Xvfb"
tmp=$work check=check_windows
. tools/x_session.sh
start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
pids+=("$xvfb_pid")

# The window of that title, once it shows; its id, or nothing after 60 s.
find_window() { timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
# The size of a window's X window (its client area: the frame is the window manager's) and place.
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
place_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }
# A fingerprint of the screen's pixels in a rectangle WxH+X+Y.
pixels() { import -window root -crop "$1" rgb:- | sha256sum; }

echo "== the command line: without a console, a message box; a bad value ends with code 2"
# wine hands a program started from a shell no console and no standard handles of its own, as
# Windows does for a double-click or a shortcut.
for args in "--version:0" "--help:0" "--edition abc:2" "--edition 2100:2"; do
  "$wine" "$exe" ${args%:*} >/dev/null 2>&1 &
  program=$!
  box=$(find_window "$title") || fail "qingwu-guali.exe ${args%:*} showed no message box titled $title"
  xdotool windowfocus --sync "$box" key Return
  rc=0
  wait "$program" || rc=$?
  [ "$rc" = "${args#*:}" ] || fail "qingwu-guali.exe ${args%:*} ended with code $rc, not ${args#*:}"
  echo "qingwu-guali.exe ${args%:*}: a message box, closed with Return; code $rc"
done

echo "== qingwu-guali.exe --edition current"
"$wine" "$exe" --edition current >"$work/program.log" 2>&1 &
pids+=($!)
window=$(find_window "$title") || fail "no window titled $title within 60 s: $(cat "$work/program.log")"
[ "$(size_of "$window")" = 211x514 ] || fail "the main window is $(size_of "$window"), not 211x514"
read -r x y < <(place_of "$window")
echo "main window: \"$(xdotool getwindowname "$window")\", 211x514 at $x,$y"

# 本日运势 (Command3, 20,330 81x25) writes into the result label (Label10, 18,377 177x100).
label="177x100+$((x + 18))+$((y + 377))"
before=$(pixels "$label")
xdotool mousemove --sync $((x + 60)) $((y + 342)) click 1
for _ in $(seq 50); do
  [ "$(pixels "$label")" != "$before" ] && break
  sleep 0.2
done
[ "$(pixels "$label")" != "$before" ] || fail "pressing 本日运势 left the result label as it was"
echo "本日运势: the result label changed"

# 使用说明 (Command5, 0,491 212x25) opens the instructions window.
xdotool mousemove --sync $((x + 106)) $((y + 503)) click 1
second=$(find_window "$instructions_title") || fail "使用说明 opened no window titled $instructions_title"
[ "$(size_of "$second")" = 591x393 ] || fail "the instructions window is $(size_of "$second"), not 591x393"
echo "使用说明: \"$(xdotool getwindowname "$second")\", 591x393"

"$wineserver" -k
echo "Windows check passed in ${SECONDS} s"
