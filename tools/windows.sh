#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, build-windows/ui/qingwu-guali.exe: one file that runs without installing.
# Qt for Windows is built once from Debian's own qt6-base sources, statically, into a cache outside
# the checkout, and reused from there. Usage: tools/windows.sh [qt|tests|bench|prepare] ("qt": only make
# sure of Qt; "tests": every test for Windows, in build-windows-tests/, to run under wine; "bench":
# the start-up programs, in build-windows-bench/; "prepare": only match qt6-base-dev to the source
# Qt would be built from, so that a build of Qt left to run beside other work changes no package)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh windows

qt_version=6.4.2
toolchain=cmake/mingw-w64-x86_64.cmake
# Only what the program uses, optimized for size, which also builds faster. The program is a few
# plain widgets (labels, line edits, buttons, radio buttons, a spin box, a list, context menus,
# tooltips, two dialogs with a form) in the Fusion style, painting its own text, with JPEG and PNG
# pictures; the rest of Qt is left out, and so out of the .exe and the build. Debian's repacked
# source lacks wintab.h, so no tablet events; without OpenGL, dynamic GL must go too or the
# Windows platform plugin fails. Direct 2D stays, as QtGui builds its DirectWrite fonts only with
# it, but not its platform plugin. Windows draws the fonts (DirectWrite), so no FreeType.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_style_windowsvista=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_pkg_config=OFF
  # The raster engine keeps its baseline SSE2 code, without the copies compiled for later
  # processors or the 16-bit and floating-point pixel formats that no picture here has. HarfBuzz
  # stays: without it Qt finds no place to stretch a line of Chinese, and the instructions' notes
  # would lose their justified right edge.
  -DFEATURE_raster_64bit=OFF -DFEATURE_raster_fp=OFF
  -DFEATURE_sse3=OFF -DFEATURE_ssse3=OFF -DFEATURE_sse4_1=OFF -DFEATURE_sse4_2=OFF -DFEATURE_avx=OFF
  -DFEATURE_f16c=OFF -DFEATURE_avx2=OFF -DFEATURE_avx512f=OFF
  # Core: no MIME database, processes, shared memory, XML streams, file watching, proxy models,
  # animations, gestures, time zones beyond the local one, or calendars but the Gregorian.
  -DFEATURE_mimetype=OFF -DFEATURE_process=OFF -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF -DFEATURE_xmlstream=OFF -DFEATURE_filesystemwatcher=OFF
  -DFEATURE_proxymodel=OFF -DFEATURE_stringlistmodel=OFF -DFEATURE_animation=OFF
  -DFEATURE_gestures=OFF -DFEATURE_timezone=OFF -DFEATURE_jalalicalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_sha3_fast=OFF
  # Gui: no FreeType, Markdown, ODF, PDF, pictures, movies or image formats but JPEG, PNG, BMP
  # (the clipboard's) and XPM (the drag cursors'), no item models but the list's, no undo, tray,
  # session or URL opening.
  -DFEATURE_freetype=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_imageio_text_loading=OFF -DFEATURE_filesystemmodel=OFF
  -DFEATURE_standarditemmodel=OFF -DFEATURE_undocommand=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_desktopservices=OFF -DFEATURE_whatsthis=OFF
  # Widgets: only the Fusion style, and none of the widgets and dialogs the program never shows.
  # Qt 6.4 builds some code whatever the features say: the removed API's stand-ins of the tool bar
  # and the menu bar (which need the main window), the message box's accessibility (which needs
  # the check box), and a button's keys (which need button groups, and they the group box). These
  # stay.
  -DFEATURE_style_windows=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_effects=OFF
  -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_stackedwidget=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_splitter=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_tabbar=OFF
  -DFEATURE_combobox=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_statusbar=OFF
  -DFEATURE_progressbar=OFF -DFEATURE_dial=OFF -DFEATURE_scroller=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_graphicseffect=OFF -DFEATURE_textedit=OFF -DFEATURE_rubberband=OFF
  -DFEATURE_statustip=OFF -DFEATURE_sizegrip=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_tableview=OFF
  -DFEATURE_treeview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_columnview=OFF
  -DFEATURE_completer=OFF -DFEATURE_undoview=OFF
)
qt_targets=(Core Gui Widgets QWindowsIntegrationPlugin QJpegPlugin)
# Qt Test, for the window tests under wine, is built after the rest and timed on its own.
qt_test_targets=(Test)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/qingwu-guali
jobs=$(nproc)

# apt-get with a private state whose sources are the machine's own, read as deb-src entries, so
# that the system's apt set-up is left as it was. Made in the folder $1.
private_apt() {
  local dir=$1 f
  rm -rf "$dir"
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$dir/sources.list.d/${f##*/}"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^deb([[:space:]])/deb-src\1/p' "$f" >>"$dir/sources.list.d/machine.list"
  done
  : >"$dir/sources.list"
  apt_options=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
       -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache::Archives=$dir/archives"
       -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root)
  apt-get -q "${apt_options[@]}" update >"$dir/update.log" 2>&1 || { cat "$dir/update.log" >&2; return 1; }
}

# Builds Qt from the source package $1 into $qt_prefix, with the apt that private_apt set up. Its
# own text is part of the cache's key.
build_qt() {
  local version=$1 work=$cache/work-$tag started=$SECONDS phases=() phase_started=$SECONDS
  # Each phase's seconds, for the "built" line: where the time of a build from nothing goes.
  phase() { phases+=("$1 $((SECONDS - phase_started)) s"); phase_started=$SECONDS; }
  rm -rf "$qt_prefix" "$work"
  mkdir -p "$work" "$qt_prefix"
  (cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$version")
  dpkg-source -x "$work"/qt6-base_*.dsc "$work/src"
  phase source

  cp "$toolchain" "$qt_prefix/mingw-w64-x86_64.cmake"
  cmake -G Ninja -S "$work/src" -B "$work/build" "${qt_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  phase configure
  cmake --build "$work/build" -j"$jobs" --target "${qt_targets[@]}"
  phase libraries
  cmake --build "$work/build" -j"$jobs" --target "${qt_test_targets[@]}"
  phase "Qt Test"
  # Whatever else the options leave in the default target is small; installing needs it built.
  cmake --build "$work/build" -j"$jobs"
  cmake --install "$work/build"
  phase "the rest and installing"
  # Ninja's record of every step's start and end, to find what a build from nothing spends on.
  [ ! -f "$work/build/.ninja_log" ] || cp "$work/build/.ninja_log" "$qt_prefix/ninja_log"
  rm -rf "$work"
  local joined
  printf -v joined '%s, ' "${phases[@]}"
  echo "built in $((SECONDS - started)) s (${joined%, })" >"$qt_prefix/built"
}

# Everything that decides what the Qt build holds: the Debian source version (which is also the
# host tools' version), the cross compilers and MinGW's headers and libraries, the options, the
# toolchain file and the recipe above.
# A look-up that fails ends the key, so that no build is made under a shorter one.
cache_key() {
  printf 'qt6-base %s\n' "$1"
  dpkg-query -W g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime \
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 || return 1
  local cmake_version
  cmake_version=$(cmake --version) || return 1
  printf '%s\n' "${cmake_version%%$'\n'*}"
  printf '%s\n' "${qt_options[@]}" "${qt_targets[@]}" "${qt_test_targets[@]}"
  # Its licence lines build nothing.
  sed '/^# SPDX-/d' "$toolchain" || return 1
  declare -f build_qt private_apt
}

# Sets key, tag and qt_prefix for Qt from the source package version $1.
choose_cache() {
  key=$(cache_key "$1") || { echo "windows.sh: the cache key could not be worked out" >&2; exit 1; }
  tag=$(sha256sum <<<"$key" | cut -c1-12)
  qt_prefix=$cache/qt-$qt_version-mingw-static-$tag
}

# A cache is used only when it was finished and its recorded key is this build's, to the letter.
cache_ready() { [ -f "$qt_prefix/key" ] && [ "$(cat "$qt_prefix/key")" = "$key" ]; }

# Holds a shared lock on $qt_prefix.lock while this run lives, on file descriptor 8 (which the
# programs it starts inherit): a run uses its Qt from here on, and tidy_cache removes no prefix
# that a run holds. Taken before the prefix is looked at, so that a prefix found ready stays so. A
# lock file that tidy_cache removed in between is another's than the one at its name: then again.
hold_prefix() {
  while :; do
    exec 8>>"$qt_prefix.lock"
    flock -s 8
    [ /dev/fd/8 -ef "$qt_prefix.lock" ] && return 0
  done
}

# Removes the prefix $1 with its log and its lock file, unless a run holds it (hold_prefix): one
# that compiles or links with it in another checkout keeps it.
remove_unused() {
  exec 7>>"$1.lock"
  if flock -n -x 7; then
    rm -rf "$1" "$1.log" "$1.lock"
  else
    echo "Qt for Windows: $1 is in use; left for a later build to remove"
  fi
  exec 7>&-
}

# Under the lock only: what an interrupted build left (a work folder, a prefix without its key) and
# every finished build of another key but the newest, each unless a run holds it.
tidy_cache() {
  local entry finished=()
  for entry in "$cache"/work-* "$cache"/qt-*-mingw-static-*; do
    [ -e "$entry" ] || continue
    case "$entry" in
      "$qt_prefix"|"$qt_prefix.log"|"$qt_prefix.lock") continue ;;
      *.log|*.lock) [ -d "${entry%.*}" ] || remove_unused "${entry%.*}" ;;
      */work-*) rm -rf "$entry" ;;
      *) if [ -f "$entry/key" ]; then finished+=("$entry"); else remove_unused "$entry"; fi ;;
    esac
  done
  if ((${#finished[@]} > 1)); then
    # ls -t: newest first; all but the first go.
    ls -dt "${finished[@]}" | tail -n +2 | while read -r entry; do remove_unused "$entry"; done
  fi
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
installed=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$installed" in
  "$qt_version"+*) ;;
  *) echo "windows.sh: qt6-base-dev is $installed, not Qt $qt_version" >&2; exit 1 ;;
esac
mkdir -p "$cache"
choose_cache "$installed"
hold_prefix
if ! cache_ready; then
  # One build at a time: a second run waits here, up to an hour (a build takes about half of
  # that), then finds the first one's Qt ready.
  exec 9>"$cache/lock"
  flock -w 3600 9 || { echo "windows.sh: gave up after an hour waiting for another build of Qt" >&2; exit 1; }
fi
if ! cache_ready; then
  # The mirror serves only the newest revision of the source. Host tools (moc, rcc) and sources
  # must be the same version, so an older qt6-base-dev is upgraded first.
  private_apt "$cache/apt"
  served=$(apt-cache "${apt_options[@]}" showsrc qt6-base 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1)
  [ -n "$served" ] || { echo "windows.sh: no source of qt6-base is to be had" >&2; exit 1; }
  if dpkg --compare-versions "$installed" lt "$served"; then
    echo "Qt for Windows: upgrading qt6-base-dev from $installed to $served, the version of the source"
    $sudo apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --only-upgrade qt6-base-dev >/dev/null
    installed=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    [ "$installed" = "$served" ] || { echo "windows.sh: qt6-base-dev is $installed, its source $served" >&2; exit 1; }
    choose_cache "$installed"
    hold_prefix
  fi
fi
if [ "${1:-}" = prepare ]; then
  exit 0
elif cache_ready; then
  echo "Qt for Windows: $qt_prefix ($(cat "$qt_prefix/built"))"
else
  tidy_cache
  log=$qt_prefix.log
  echo "Qt for Windows: building Qt $installed into $qt_prefix (about 30 minutes on two cores; log: $log)"
  trap '[ $? -eq 0 ] || { tail -n 40 "$log"; echo "windows.sh: building Qt failed; log: $log" >&2; }' EXIT
  build_qt "$installed" >"$log" 2>&1
  trap - EXIT
  # Written last: an interrupted build leaves no key, and is found unfinished and done again.
  printf '%s\n' "$key" >"$qt_prefix/key"
  rm -rf "$cache/apt"
  echo "Qt for Windows: $(cat "$qt_prefix/built")"
fi
exec 9>&-
case "${1:-}" in
  qt) exit 0 ;;
  tests)
    # Every test, built for Windows, run by ctest under wine (the window tests need an X server).
    folder=build-windows-tests
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    options=(-DQINGWU_BUILD_TESTS=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$wine")
    targets=()
    ;;
  bench)
    # The start-up programs that tools/bench.sh windows times under wine.
    folder=build-windows-bench
    options=(-DQINGWU_BUILD_TESTS=OFF -DQINGWU_BUILD_BENCHMARKS=ON)
    targets=(--target startup_bare_widget startup_baseline startup_main_window)
    ;;
  "")
    folder=build-windows
    options=(-DQINGWU_BUILD_TESTS=OFF)
    targets=(--target qingwu-guali)
    ;;
  *) echo "usage: tools/windows.sh [qt|tests|bench|prepare]" >&2; exit 2 ;;
esac

# Qt's own toolchain file finds the Windows Qt and chains to the MinGW one kept beside it. A
# folder set up for another Qt starts afresh: CMake keeps the toolchain of its first run.
grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/" "$folder/CMakeCache.txt" 2>/dev/null || rm -rf "$folder"
cmake -G Ninja -S . -B "$folder" -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$folder" -j"$jobs" "${targets[@]}"
[ "$folder" = build-windows ] || exit 0
exe=build-windows/ui/qingwu-guali.exe
# What a user receives: the program with its licence and the notices of what it carries.
zip=build-windows/qingwu-guali-$(python3 tools/checks/project_version.py shown)-windows-x86_64.zip
python3 tools/windows_zip.py "$exe" "$zip"
echo "$(stat -c %s "$exe") bytes; $zip"
echo "$exe"
