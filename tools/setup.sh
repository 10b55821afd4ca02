#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt-get, the Debian packages that building, running and testing need, and only
# those that are missing, so that a second run is quick.
# Usage: tools/setup.sh [run|test|package|screenshot|ci|windows]
set -euo pipefail

what=${1:-test}
# lrelease and its CMake side compile the 繁體 translation; Qt's own translations are compiled in.
packages=(g++ cmake make pkgconf qt6-base-dev libgl-dev fonts-arphic-ukai fonts-arphic-uming fonts-noto-cjk
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The Windows program: the cross compilers, Qt's sources (dpkg-source) and GoogleTest's, and
# wine to run what they make.
windows=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev ninja-build dpkg-dev
         xz-utils googletest wine64 python3-pefile xvfb xauth xdotool xclip imagemagick)
case "$what" in
  run) ;;
  test) packages+=(libgtest-dev python3 unicode-data opencc) ;;
  package) packages+=(dpkg-dev file) ;;
  screenshot) packages+=(xvfb xdotool faketime at-spi2-core python3-pyatspi dbus-daemon xauth imagemagick) ;;
  ci) packages+=(libgtest-dev python3 unicode-data opencc python3-lunardate python3-ephem clang clang-format
                 libclang-rt-14-dev libbenchmark-dev binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev cpp desktop-file-utils appstream
                 dpkg-dev file lintian reuse xvfb xdotool faketime hicolor-icon-theme
                 at-spi2-core python3-pyatspi dbus-daemon xauth orca speech-dispatcher procps
                 "${windows[@]}")
      # tools/tables/gen_places.py takes its data from the npm registry. Node.js may have come
      # from elsewhere with an npm of its own (as on the CI machines, where npm is no Debian
      # package); that npm serves, else Debian's.
      command -v npm >/dev/null || packages+=(npm) ;;
  windows) packages+=("${windows[@]}") ;;
  *) echo "usage: tools/setup.sh [run|test|package|screenshot|ci|windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
