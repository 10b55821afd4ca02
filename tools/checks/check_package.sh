#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program as users get it: `cmake --install` lays out the program, its desktop entry,
# metainfo and icons, which pass their validators and carry the name and version the top-level
# CMakeLists.txt declares. Run from anywhere after a build in build/. (The Windows version record
# is read back from the built .exe by tools/checks/check_windows_exe.py.)
set -euo pipefail
cd "$(dirname "$0")/../.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== install"
cmake --install build --prefix "$work/usr" >/dev/null
for f in bin/qingwu-guali share/applications/cn.qingwu.guali.desktop \
         share/metainfo/cn.qingwu.guali.metainfo.xml \
         share/icons/hicolor/16x16/apps/cn.qingwu.guali.png \
         share/icons/hicolor/256x256/apps/cn.qingwu.guali.png; do
  test -f "$work/usr/$f" || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/cn.qingwu.guali.desktop"
# The menu starts this year's edition; its action starts the 2009 edition.
grep -qx 'Exec=qingwu-guali --edition current' "$work/usr/share/applications/cn.qingwu.guali.desktop"
grep -qx 'Name\[zh_CN\]=2009版' "$work/usr/share/applications/cn.qingwu.guali.desktop"
grep -qx 'Exec=qingwu-guali' "$work/usr/share/applications/cn.qingwu.guali.desktop"
appstreamcli validate --no-net "$work/usr/share/metainfo/cn.qingwu.guali.metainfo.xml"
name=$(python3 tools/checks/project_version.py name)
shown=$(python3 tools/checks/project_version.py shown)
# The desktop entry and the metainfo are written by CMake with the declared name.
grep -qx "Name\\[zh_CN\\]=$name" "$work/usr/share/applications/cn.qingwu.guali.desktop" ||
  { echo "the desktop entry's Chinese name is not $name"; exit 1; }
grep -q "<name xml:lang=\"zh-CN\">$name</name>" "$work/usr/share/metainfo/cn.qingwu.guali.metainfo.xml" ||
  { echo "the metainfo's Chinese name is not $name"; exit 1; }
# Their 繁體 name is the window's title in 繁體, as the zh_TW translation has it.
traditional=$(python3 - "$name" <<'PY'
import sys, xml.etree.ElementTree as ET
messages = ET.parse("ui/translations/qingwu-guali_zh_TW.ts").getroot().iter("message")
print(next(m.findtext("translation") for m in messages if m.findtext("source") == sys.argv[1]))
PY
)
grep -qx "Name\\[zh_TW\\]=$traditional" "$work/usr/share/applications/cn.qingwu.guali.desktop" ||
  { echo "the desktop entry's 繁體 name is not $traditional"; exit 1; }
grep -q "<name xml:lang=\"zh-TW\">$traditional</name>" "$work/usr/share/metainfo/cn.qingwu.guali.metainfo.xml" ||
  { echo "the metainfo's 繁體 name is not $traditional"; exit 1; }
# Nor does any file written from a template keep a placeholder CMake should have filled in.
for f in share/applications/cn.qingwu.guali.desktop share/metainfo/cn.qingwu.guali.metainfo.xml \
         share/doc/qingwu-guali/copyright share/doc/qingwu-guali/changelog.gz share/man/man1/qingwu-guali.1.gz; do
  test -f "$work/usr/$f" || { echo "missing after install: $f"; exit 1; }
  ! zcat -f "$work/usr/$f" | grep -n '@[A-Z_]*@' || { echo "$f keeps a placeholder"; exit 1; }
done
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/usr/bin/qingwu-guali" --version)
[ "$printed" = "$name $shown" ] || { echo "--version printed \"$printed\", not \"$name $shown\""; exit 1; }
grep -q "<release version=\"$shown\"" "$work/usr/share/metainfo/cn.qingwu.guali.metainfo.xml" ||
  { echo "the metainfo's release is not $shown"; exit 1; }
echo "installed files valid; --version and the metainfo's release: $printed"
