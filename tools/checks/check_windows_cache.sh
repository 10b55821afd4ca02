#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks how tools/windows.sh shares its cache of Qt for Windows between runs, without building Qt:
# the script runs from a scratch copy of the checkout, with a cache of its own and stand-ins for
# apt, dpkg and cmake that make a "Qt" in no time, each of its own key. A run that builds the
# program with a finished Qt holds it: a build of another key meanwhile must leave it, and remove
# it once nobody uses it. A cache key that cannot be worked out stops the run before anything is
# made. Needs bash, flock and coreutils only; ctest runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
check=check_windows_cache

scratch=$(mktemp -d)
holder=""
cleanup() {
  local status=$?
  if [ -n "$holder" ]; then
    kill "$holder" 2>/dev/null || true
    wait "$holder" 2>/dev/null || true
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "$check: $*" >&2
  for log in "$scratch"/*.out; do echo "--- ${log##*/}" >&2 && tail -n 5 "$log" >&2; done
  exit 1
}

# The checkout: the script under test and its toolchain file; setup.sh has nothing to install, and
# the program's zip is an empty file.
repo=$scratch/repo
mkdir -p "$repo/tools/checks" "$repo/cmake" "$scratch/bin" "$scratch/cache"
cp tools/windows.sh "$repo/tools/"
cp cmake/mingw-w64-x86_64.cmake "$repo/cmake/"
printf '#!/bin/sh\nexit 0\n' >"$repo/tools/setup.sh"
printf 'print("2009.00.0001")\n' >"$repo/tools/checks/project_version.py"
printf 'import sys\nopen(sys.argv[2], "wb").close()\n' >"$repo/tools/windows_zip.py"

# Stand-ins. FAKE_MINGW is the cross compilers' version, and so makes the key; with FAKE_HOLD set,
# building the program waits until that file is gone, as a long compile does, then finds out
# whether the Qt it builds with is still there.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/bin/bash
if [ "$2" = "-f=\${Version}" ] || [ "$3" = qt6-base-dev ]; then printf '6.4.2+dfsg-10'; exit 0; fi
shift
for package in "$@"; do printf '%s\t%s\n' "$package" "${FAKE_MINGW:-1}"; done
STUB
cat >"$scratch/bin/cmake" <<'STUB'
#!/bin/bash
case "$1" in
  --version) echo "cmake version 3.25.1"; exit 0 ;;
  --install) exit 0 ;;
  --build)
    case "$2" in
      */build) exit 0 ;;  # Qt's own
    esac
    prefix=$(sed -n 's|^CMAKE_TOOLCHAIN_FILE:FILEPATH=\(.*\)/lib/cmake/Qt6/qt.toolchain.cmake$|\1|p' "$2/CMakeCache.txt")
    if [ -n "${FAKE_HOLD:-}" ]; then
      : >"$FAKE_HOLD.waiting"
      for _ in $(seq 300); do [ -e "$FAKE_HOLD" ] || break; sleep 0.1; done
    fi
    [ -f "$prefix/key" ] || { echo "cmake: the Qt in $prefix is gone" >&2; exit 1; }
    mkdir -p "$2/ui" && : >"$2/ui/qingwu-guali.exe"
    exit 0 ;;
esac
# Configuring: the program's folder remembers its toolchain, Qt's is only made.
while [ $# -gt 0 ]; do
  case "$1" in
    -B) folder=$2; shift ;;
    -DCMAKE_TOOLCHAIN_FILE=*) toolchain=${1#*=} ;;
  esac
  shift
done
mkdir -p "$folder"
echo "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" >"$folder/CMakeCache.txt"
STUB
cat >"$scratch/bin/apt-get" <<'STUB'
#!/bin/bash
for argument in "$@"; do [ "$argument" = source ] && : >qt6-base_6.4.2+dfsg-10.dsc; done
exit 0
STUB
printf '#!/bin/sh\necho "Version: 6.4.2+dfsg-10"\n' >"$scratch/bin/apt-cache"
printf '#!/bin/sh\nmkdir -p "$3"\n' >"$scratch/bin/dpkg-source"
chmod +x "$scratch"/bin/* "$repo/tools/setup.sh"

# Runs windows.sh in the scratch checkout with the stand-ins and the scratch cache; its output
# goes to $scratch/$1.out.
run() {
  local name=$1
  shift
  env PATH="$scratch/bin:$PATH" XDG_CACHE_HOME="$scratch/cache" "$@" "$repo/tools/windows.sh" \
    ${WINDOWS_SH_ARGUMENT:-} >"$scratch/$name.out" 2>&1
}
prefix_of() { sed -n 's/^Qt for Windows: building Qt .* into \([^ ]*\) .*/\1/p' "$scratch/$1.out"; }
finished() { [ -f "$1/key" ]; }

WINDOWS_SH_ARGUMENT=qt run first FAKE_MINGW=1 || fail "the first build of Qt failed"
first=$(prefix_of first)
WINDOWS_SH_ARGUMENT=qt run second FAKE_MINGW=2 || fail "the second build of Qt failed"
second=$(prefix_of second)
[ -n "$first" ] && [ -n "$second" ] && [ "$first" != "$second" ] || fail "two keys did not make two prefixes"
finished "$first" && finished "$second" || fail "a finished build was removed with only two keys"
# The first the older of the two: the one that a build of a third key would remove.
touch -d '2 days ago' "$first"
echo "two finished builds of Qt: ${first##*/} (older) and ${second##*/}"

# The program built with the first, while a third key's Qt is built and the cache tidied.
run holder FAKE_MINGW=1 FAKE_HOLD="$scratch/hold" &
holder=$!
: >"$scratch/hold"
for _ in $(seq 100); do [ -e "$scratch/hold.waiting" ] && break; sleep 0.1; done
[ -e "$scratch/hold.waiting" ] || fail "the program's build with the first Qt did not start"
WINDOWS_SH_ARGUMENT=qt run third FAKE_MINGW=3 || fail "the third build of Qt failed"
third=$(prefix_of third)
finished "$first" || fail "a build of another key removed ${first##*/} while a build used it"
echo "a build of a third key left ${first##*/}, in use: $(grep -c 'in use' "$scratch/third.out") prefix left"
rm "$scratch/hold"
wait "$holder" || fail "the program's build with the first Qt failed"
holder=""
echo "the program's build with ${first##*/} ended well"

# Once nobody uses them, a build of a fourth key removes all but the newest of the others.
touch -d '1 day ago' "$second"
WINDOWS_SH_ARGUMENT=qt run fourth FAKE_MINGW=4 || fail "the fourth build of Qt failed"
fourth=$(prefix_of fourth)
for gone in "$first" "$second"; do
  [ ! -e "$gone" ] && [ ! -e "$gone.lock" ] && [ ! -e "$gone.log" ] ||
    fail "${gone##*/} was left, unused and not the newest"
done
finished "$third" && finished "$fourth" || fail "the newest build or the new one was removed"
echo "a build of a fourth key removed the two unused older ones and kept ${third##*/} and ${fourth##*/}"

# A key that cannot be worked out ends the run before any build.
rm "$repo/cmake/mingw-w64-x86_64.cmake"
before=$(ls -R "$scratch/cache")
if WINDOWS_SH_ARGUMENT=qt run keyless FAKE_MINGW=5; then fail "a run without its toolchain file went on"; fi
grep -q 'the cache key could not be worked out' "$scratch/keyless.out" ||
  fail "a run without its toolchain file did not say that the key could not be worked out"
[ "$(ls -R "$scratch/cache")" = "$before" ] || fail "a run without a key made something in the cache"
echo "without the toolchain file: no key, nothing made"
echo "Windows cache check passed"
