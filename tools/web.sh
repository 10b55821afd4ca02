#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build-web/site/, a folder that any static web server can serve: the
# engine compiled to WebAssembly by Debian's emscripten (in build-web/wasm/), the page's files from
# web/, the pictures from ui/assets/, the service worker's list of the site's files, and the
# source of this checkout as qingwu-guali-source.tar.gz, which the page's licence line links to with
# the licence and notices: the tree the site was built from, as it is on disk.
# With `serve`, it then serves the site on 127.0.0.1 (PORT, default 8009) until Ctrl+C.
#   tools/web.sh              build
#   tools/web.sh serve [PORT] build and serve
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | serve) ;;
  *) echo "usage: tools/web.sh [serve [PORT]]" >&2; exit 2 ;;
esac
tools/setup.sh web

# Debian's emscripten runs its JavaScript tools with the node on PATH; a node that is not Debian's
# finds Debian's acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emcmake tells the command it runs on stderr; only a failure is shown.
if ! log=$(emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DQINGWU_BUILD_UI=OFF \
  -DQINGWU_BUILD_TESTS=OFF -DQINGWU_BUILD_WEB=ON 2>&1); then
  echo "$log" >&2
  exit 1
fi
cmake --build build-web/wasm -j"$(nproc)" >/dev/null

site=build-web/site
rm -rf "$site"
mkdir -p "$site/generated" "$site/pictures"
cp web/generated/index.html web/style.css web/*.js web/*.webmanifest "$site/"
cp web/generated/texts.js web/generated/layout.css "$site/generated/"
cp build-web/wasm/web/qingwu.wasm "$site/"
# The desktop program's pictures, rendered from their sources: the window is at least 320 pixels
# wide, half again the desktop's 211, on screens of one to three or more pixels to one, so the
# banners come at 2× and 4×, the carps and the frame at 4×; the instructions' band, which is only
# drawn, as its SVG source; the icons as PNG. Decoding a JPEG or PNG costs the page's thread nothing,
# an SVG picture a document of its own.
cp ui/assets/banner*@[24]x.jpg ui/assets/carp_right@4x.jpg ui/assets/frame@4x.jpg ui/assets/icon@2x.png \
  "$site/pictures/"
cp ui/assets/src/instructions_band.svg "$site/pictures/"
cp ui/assets/icons/256.png "$site/pictures/icon-256.png"
cp ui/assets/icons/128.png "$site/pictures/icon-128.png"
cp ui/assets/icons/32.png "$site/pictures/icon-32.png"
# The licence, the notices of what the page carries and the texts of their licences.
mkdir -p "$site/LICENSES"
cp COPYING "$site/COPYING.txt"
cp web/NOTICES.txt "$site/"
cp LICENSES/GPL-3.0-or-later.txt LICENSES/Apache-2.0.txt LICENSES/CC-BY-4.0.txt LICENSES/Unicode-DFS-2016.txt \
  "$site/LICENSES/"

# The service worker keeps every file of the site but itself and the source; its version is a
# digest of them, so that a new build replaces what a phone kept.
files=$(cd "$site" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$site" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '%s\n' "./" $files | sed "s/.*/'&'/" | paste -sd, - | sed 's/,/, /g')
sed -e "s|@VERSION@|$version|" -e "s|/\* @FILES@ \*/|$list|" web/sw.js >"$site/sw.js"

# The source is the tree the site was just built from, as it is on disk: in a git checkout every
# file git knows or would take (changes not yet committed included, ignored files such as build
# folders left out), else the whole folder but the build folders. Packed the same way every time:
# names sorted, no owners, times or gzip name.
pack=(tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --transform 's|^|qingwu-guali/|'
  --null --no-recursion -cf -)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    if [ -f "$file" ]; then printf '%s\0' "$file"; fi  # one deleted but not committed is not there
  done | "${pack[@]}" -T - | gzip -9n >"$site/qingwu-guali-source.tar.gz"
  if [ -n "$(git status --porcelain)" ]; then
    echo "tools/web.sh: the source packed holds changes not committed to $(git rev-parse --short HEAD)"
  fi
else
  find . \( -path './build*' -o -name node_modules \) -prune -o ! -type d -print0 | sed -z 's|^\./||' | LC_ALL=C sort -z |
    "${pack[@]}" -T - | gzip -9n >"$site/qingwu-guali-source.tar.gz"
fi
echo "tools/web.sh: built $site ($(du -sk --exclude=qingwu-guali-source.tar.gz "$site" | cut -f1) KB)"

if [ "${1:-}" = serve ]; then
  echo "tools/web.sh: serving $site on 127.0.0.1 (Ctrl+C stops)"
  exec python3 tools/checks/web_server.py "$site" "${2:-8009}"
fi
