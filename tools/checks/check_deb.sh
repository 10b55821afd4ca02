#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package end to end: builds it with tools/package.sh, lints it, installs it
# with apt-get, runs the installed program from PATH (and under Xvfb at a moment in 2009), then
# purges it and checks that nothing it listed is left. Every step is time-bounded and whatever
# this script started or installed is stopped or removed on exit. Needs root (or sudo) and the
# packages of `tools/setup.sh ci`. Run from the repository root.
set -euo pipefail
cd "$(dirname "$0")/../.."
check=check_deb
# shellcheck source=tools/checks/x_session.sh
. tools/checks/x_session.sh
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
SECONDS=0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt=($sudo apt-get -y -q -o DPkg::Lock::Timeout=300)
# The name and version the top-level CMakeLists.txt declares: the package and --version must say them.
version=$(python3 tools/checks/project_version.py version)
name=$(python3 tools/checks/project_version.py name)
title=$name # the main window's title
version_line="$name $(python3 tools/checks/project_version.py shown)"

work=$(mktemp -d)
chmod 755 "$work" # apt reads the .deb from here as its own unprivileged user
pids=()           # processes started here; negative ids are whole process groups
installed=0       # whether qingwu-guali is installed by this run and not yet purged
cleanup() {
  stop_processes "${pids[@]}"
  if ((installed)); then
    timeout 600 $sudo dpkg --purge qingwu-guali >/dev/null || echo "check_deb: could not purge qingwu-guali" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

status=$(dpkg-query -W -f='${db:Status-Abbrev}' qingwu-guali 2>/dev/null || true)
case "$status" in
  "" | un* | pn*) ;;
  *) fail "qingwu-guali is on this machine already ($status); purge it first, this check removes it at the end" ;;
esac

echo "== build: tools/package.sh"
deb=$(timeout 1800 tools/package.sh | tail -n 1)
[ -f "$deb" ] || fail "tools/package.sh did not end with the path of a .deb: $deb"
echo "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = qingwu-guali ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
for dep in fonts-arphic-ukai fonts-noto-cjk libqt6widgets6 libc6; do
  field Depends | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep: $(field Depends)"
done
echo "control fields: $(field Package) $(field Version) $(field Architecture), section $(field Section)"

echo "== lintian"
lint=0
timeout 600 lintian --fail-on error,warning --info --pedantic "$deb" >"$work/lintian.log" 2>&1 || lint=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
((lint == 0)) || fail "lintian reports errors or warnings (exit $lint)"
echo "no errors, no warnings"

echo "== install: apt-get install -y ./$(basename "$deb")"
cp "$deb" "$work/"
chmod 644 "$work/$(basename "$deb")"
# What apt adds besides the package itself is removed again at the end.
mapfile -t added < <(cd "$work" && timeout 300 apt-get -s -q install "./$(basename "$deb")" 2>/dev/null |
  awk '/^Inst / && $2 != "qingwu-guali" {print $2}')
installed=1
(cd "$work" && timeout 900 "${apt[@]}" install "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install failed"; }
dpkg -L qingwu-guali >"$work/files"
echo "installed: $(grep -c '' "$work/files") paths; other packages apt added: ${added[*]:-none}"

echo "== qingwu-guali --version, from PATH and without a display"
[ "$(command -v qingwu-guali)" = /usr/bin/qingwu-guali ] || fail "qingwu-guali in PATH is $(command -v qingwu-guali)"
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 qingwu-guali --version) || fail "qingwu-guali --version failed"
[ "$printed" = "$version_line" ] || fail "qingwu-guali --version printed: $printed"
echo "$printed"

echo "== what the desktop finds"
desktop=/usr/share/applications/cn.qingwu.guali.desktop
metainfo=/usr/share/metainfo/cn.qingwu.guali.metainfo.xml
[ -f "$desktop" ] || fail "no $desktop"
[ -f "$metainfo" ] || fail "no $metainfo"
desktop-file-validate "$desktop"
timeout 60 appstreamcli validate --no-net "$metainfo" >/dev/null || fail "$metainfo does not validate"
grep -q '<launchable type="desktop-id">cn.qingwu.guali.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch cn.qingwu.guali.desktop"
while read -r program; do
  [ "$(command -v "$program")" = /usr/bin/qingwu-guali ] || fail "Exec program $program is not /usr/bin/qingwu-guali"
done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = cn.qingwu.guali ] || fail "Icon is $icon"
themed_dirs=$(sed -n 's/^Directories=//p' /usr/share/icons/hicolor/index.theme | tr ',' '\n')
for size in 16 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size-pixel PNG"
  grep -qx "${size}x${size}/apps" <<<"$themed_dirs" || fail "hicolor does not list ${size}x${size}/apps"
done
echo "desktop entry, metainfo and icons 16 to 256 in place; Icon $icon and every Exec resolve:"
sed -n 's/^Exec=/  /p' "$desktop"

echo "== under Xvfb"
tmp=$work
start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

echo "== faketime '2009-06-10 14:05:00' qingwu-guali"
# In a session of its own, so that faketime and the program it forks stop together.
setsid faketime '2009-06-10 14:05:00' qingwu-guali >"$work/program.log" 2>&1 &
group=$!
pids+=(-"$group")
window=$(find_window "$title" 30) ||
  fail "no window titled $title within 30 s; the program said: $(cat "$work/program.log")"
program=$(xdotool getwindowpid "$window")
[ "$(ps -o pgid= -p "$program" | tr -d ' ')" = "$group" ] || fail "window $window is not the program started here"
grep -q libfaketime "/proc/$program/maps" || fail "the program does not run under faketime"
echo "window $window of $(readlink "/proc/$program/exe"): \"$(xdotool getwindowname "$window")\", $(size_of "$window")"
kill -TERM -- -"$group"
for _ in $(seq 100); do
  kill -0 -- -"$group" 2>/dev/null || break
  sleep 0.1
done
! kill -0 -- -"$group" 2>/dev/null || fail "the program did not stop within 10 s of SIGTERM"
echo "stopped"

echo "== purge"
timeout 900 "${apt[@]}" purge qingwu-guali >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get purge failed"; }
installed=0
[ -z "$(dpkg-query -W -f='${db:Status-Abbrev}' qingwu-guali 2>/dev/null | grep -v '^[up]n')" ] ||
  fail "qingwu-guali is still known to dpkg after purge"
left=()
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    # A directory may stay only if another package owns it or has files in it.
    [ -n "$(ls -A "$path")" ] || dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path/")
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+=("$path")
  fi
done <"$work/files"
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
echo "none of the $(grep -c '' "$work/files") listed paths is left"

# Packages apt brought in for this one go too, unless something else needs them by now.
if ((${#added[@]})); then
  would=$(apt-get -s -q purge "${added[@]}" | awk '/^Purg /{print $2}' | sort)
  if [ "$would" = "$(printf '%s\n' "${added[@]}" | sort)" ]; then
    timeout 900 "${apt[@]}" purge "${added[@]}" >/dev/null 2>&1 || fail "could not purge ${added[*]}"
    echo "purged what the install brought in: ${added[*]}"
  else
    echo "left in place, as other packages need them now: ${added[*]}"
  fi
fi

echo "package check passed in ${SECONDS} s"
