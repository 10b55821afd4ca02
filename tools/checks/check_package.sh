#!/usr/bin/env bash
# Checks the program as users get it: the Windows version record compiles and says what it
# should, and `cmake --install` lays out the program, its desktop entry, metainfo and icons,
# which pass their validators. Run from the repository root after a build in build/.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Windows resources"
(cd ui && x86_64-w64-mingw32-windres --preprocessor=cpp \
   --preprocessor-arg=-I/usr/share/mingw-w64/include --preprocessor-arg=-D_WIN32 \
   -i qingwu-guali.rc -O res -o "$work/qingwu-guali.res")
python3 - "$work/qingwu-guali.res" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
for text in ("青梧卦历", "2009.00.0001", "080404B0"):
    if text.encode("utf-16-le") not in data:
        sys.exit(f"version record lacks {text}")
fixed = data.find(struct.pack("<I", 0xFEEF04BD))
_, _, file_ms, file_ls, product_ms, product_ls = struct.unpack("<6I", data[fixed:fixed + 24])
if (file_ms, file_ls, product_ms, product_ls) != (2009 << 16, 1, 2009 << 16, 1):
    sys.exit("binary version is not 2009.0.0.1")
if b"\x89PNG" not in data:  # the 256-pixel icon is stored as PNG
    sys.exit("the program icon is missing")
if struct.pack("<HH", 0x0804, 1200) not in data:
    sys.exit("translation is not Chinese (PRC), Unicode")
print("version record: 青梧卦历 2009.00.0001 (2009.0.0.1), 0804/1200, icon included")
PY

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
echo "installed files valid"
