#!/usr/bin/env bash
# Builds the Windows program, build-windows/qingwu-guali.exe: one file that runs without installing.
# Qt for Windows is built once from Debian's own qt6-base sources, statically, into a cache outside
# the checkout, and reused from there. Usage: tools/windows.sh [qt]   ("qt": only make sure of Qt)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh windows

qt_version=6.4.2
toolchain=cmake/mingw-w64-x86_64.cmake
# Only what the program uses, optimized for size, which also builds faster. Debian's repacked
# source lacks wintab.h, so no tablet events; without OpenGL, dynamic GL must go too or the
# Windows platform plugin fails. Direct 2D stays, as QtGui builds its DirectWrite fonts only with
# it, but not its platform plugin.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_testlib=OFF
  -DFEATURE_tabletevent=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_style_windowsvista=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_pkg_config=OFF
)
qt_targets=(Core Gui Widgets QWindowsIntegrationPlugin QJpegPlugin)
tag=$({ printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-8)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/qingwu-guali
qt_prefix=$cache/qt-$qt_version-mingw-static-$tag
jobs=$(nproc)

build_qt() {
  local work=$cache/work-qt-$qt_version-$tag started=$SECONDS
  rm -rf "$qt_prefix" "$work"
  mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d" "$qt_prefix"

  # The source package needs deb-src entries: the machine's own apt sources, read as sources,
  # in a private apt state so that the system's is left as it was.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/${f##*/}"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^deb([[:space:]])/deb-src\1/p' "$f" >>"$work/apt/sources.list.d/machine.list"
  done
  : >"$work/apt/sources.list"
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$work/apt/sources.list"
             -o "Dir::Etc::SourceParts=$work/apt/sources.list.d" -o "Dir::State::Lists=$work/apt/lists"
             -o "Dir::Cache::Archives=$work/apt/archives" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
             -o APT::Sandbox::User=root)
  "${apt[@]}" update
  # The same Debian version as the host tools (moc, rcc) this build uses beside it.
  local version
  version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  case "$version" in
    "$qt_version"+*) ;;
    *) echo "windows.sh: qt6-base-dev is $version, not Qt $qt_version" >&2; exit 1 ;;
  esac
  (cd "$work" && "${apt[@]}" source --download-only "qt6-base=$version")
  dpkg-source -x "$work"/qt6-base_*.dsc "$work/src"

  cp "$toolchain" "$qt_prefix/mingw-w64-x86_64.cmake"
  cmake -G Ninja -S "$work/src" -B "$work/build" "${qt_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  cmake --build "$work/build" -j"$jobs" --target "${qt_targets[@]}"
  # Whatever else the options leave in the default target is small; installing needs it built.
  cmake --build "$work/build" -j"$jobs"
  cmake --install "$work/build"
  # Complete only now: an interrupted build is found incomplete and done again.
  echo "Qt $qt_version ($version) for x86_64-w64-mingw32, built in $((SECONDS - started)) s" >"$qt_prefix/complete"
  rm -rf "$work"
}

if [ -f "$qt_prefix/complete" ]; then
  echo "Qt for Windows: $qt_prefix ($(cat "$qt_prefix/complete"))"
else
  log=$qt_prefix.log
  echo "Qt for Windows: building into $qt_prefix (about 30 minutes on two cores; log: $log)"
  trap '[ $? -eq 0 ] || { tail -n 40 "$log"; echo "windows.sh: building Qt failed; log: $log" >&2; }' EXIT
  build_qt >"$log" 2>&1
  trap - EXIT
  echo "Qt for Windows: $(cat "$qt_prefix/complete")"
fi
[ "${1:-}" = qt ] && exit 0

# Qt's own toolchain file finds the Windows Qt and chains to the MinGW one kept beside it. A
# folder set up for another Qt starts afresh: CMake keeps the toolchain of its first run.
grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/" build-windows/CMakeCache.txt 2>/dev/null || rm -rf build-windows
cmake -G Ninja -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_TESTS=OFF >/dev/null
cmake --build build-windows -j"$jobs" --target qingwu-guali
exe=build-windows/ui/qingwu-guali.exe
echo "$(stat -c %s "$exe") bytes"
echo "$exe"
