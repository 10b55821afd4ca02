#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's pictures from their SVG sources in ui/assets/src/.
#
#   Run from the repository root:   tools/render_assets.sh
#
# The sources are drawn at the 1x pixel size (viewBox 0 0 W H); their text is
# real SVG <text> in named Debian fonts, turned into pixels here, so the program
# itself never needs those fonts.
set -euo pipefail

# ---------------------------------------------------------------------------
# What is rendered: one row per output, sizes in 1x pixels.
#
#   kind jpg       ui/assets/<out>.jpg at W x H and ui/assets/<out>@2x.jpg
#                  rendered at 2W x 2H; JPEG quality 92, 24-bit, no alpha
#                  (flattened on white)
#   kind jpg-flop  the same, mirrored left to right
#   kind jpg-plain the same, without the source's elements of class "edition"
#                  (the program draws another edition's text in their place)
#   kind png       ui/assets/<out>.png and ui/assets/<out>@2x.png, with alpha
#   kind png1      ui/assets/<out>.png at W x H only, with alpha
#   kind ico       ui/assets/<out>.ico holding the pictures of the sizes listed
#                  in the W column, taken from the png1 rows ui/assets/icons/<N>
#                  (so it must come after them)
#
# An optional last column ID=TEXT draws the source with TEXT in place of the
# words of its <text> element whose id is ID (no spaces in TEXT): the 繁體
# banners come from the same source as the 简体 ones, only their title differs.
# Every character of TEXT must be in that element's font, checked before
# anything is drawn, so no other font's glyph slips in.
# ---------------------------------------------------------------------------
ASSETS='
# out                       W                        H    source             kind       text
banner                      211                      59   banner             jpg
banner_plain                211                      59   banner             jpg-plain
banner_traditional          211                      59   banner             jpg        title=青梧卦曆
banner_traditional_plain    211                      59   banner             jpg-plain  title=青梧卦曆
carp_right                  79                       70   carp_right         jpg
carp_left                   79                       70   carp_right         jpg-flop
frame                       208                      132  frame              jpg
instructions_band           591                      20   instructions_band  jpg
icon                        80                       80   icon               png
icons/16                    16                       16   icon               png1
icons/24                    24                       24   icon               png1
icons/32                    32                       32   icon               png1
icons/48                    48                       48   icon               png1
icons/64                    64                       64   icon               png1
icons/128                   128                      128  icon               png1
icons/256                   256                      256  icon               png1
icons/qingwu-guali          16,24,32,48,64,128,256   -    icon               ico
'

SRC_DIR=ui/assets/src
OUT_DIR=ui/assets
JPEG_QUALITY=92

die() { echo "render_assets: $*" >&2; exit 1; }

# --- where we are ----------------------------------------------------------
[[ -d $SRC_DIR ]] || die "no $SRC_DIR here; run this from the repository root"

# --- tools -----------------------------------------------------------------
need_tool() {   # command, Debian package that brings it
    command -v "$1" >/dev/null 2>&1 || die "'$1' not found; install the Debian package $2 (apt-get install -y $2)"
}
need_tool rsvg-convert librsvg2-bin
need_tool convert imagemagick
need_tool identify imagemagick
need_tool fc-list fontconfig

font_package() {   # which Debian package brings a font family
    case $1 in
        "AR PL UKai"*)        echo fonts-arphic-ukai ;;
        "AR PL UMing"*)       echo fonts-arphic-uming ;;
        "Noto Sans CJK"*|"Noto Serif CJK"*) echo fonts-noto-cjk ;;
        "LXGW WenKai"*)       echo fonts-lxgw-wenkai ;;
        "DejaVu"*)            echo fonts-dejavu-core ;;
        *)                    echo "(a package with the font '$1')" ;;
    esac
}

# --- the table -------------------------------------------------------------
rows=()
while read -r out w h src kind text rest; do
    [[ -z ${out:-} || $out == \#* ]] && continue
    [[ -z ${rest:-} && -n ${kind:-} ]] || die "bad row in the table: $out $w $h $src $kind $text $rest"
    [[ -z ${text:-} || $text =~ ^[A-Za-z_][-A-Za-z0-9_.]*=.+$ ]] || die "bad text column for $out: '$text' (ID=TEXT)"
    rows+=("$out|$w|$h|$src|$kind|${text:-}")
done <<<"$ASSETS"

# --- sources: all present before anything is written -----------------------
missing=()
declare -A seen_src=()
for row in "${rows[@]}"; do
    IFS='|' read -r out w h src kind text <<<"$row"
    f=$SRC_DIR/$src.svg
    [[ -n ${seen_src[$f]:-} ]] && continue
    seen_src[$f]=1
    [[ -f $f ]] || missing+=("$f")
done
if ((${#missing[@]})); then
    for f in "${missing[@]}"; do echo "render_assets: missing source $f" >&2; done
    die "nothing rendered: ${#missing[@]} source(s) missing"
fi

# --- fonts: every family the sources name must be installed ------------------
# (rsvg-convert would otherwise quietly draw the text in some other font)
fonts_missing=0
while IFS= read -r family; do
    case $family in serif|sans-serif|monospace|cursive|fantasy|"") continue ;; esac
    if ! fc-list "$family" family | grep -q .; then
        echo "render_assets: font '$family' is not installed; install the Debian package $(font_package "$family")" >&2
        fonts_missing=1
    fi
done < <(for f in "${!seen_src[@]}"; do
             grep -o -E "font-family *[=:] *[\"']?[^\"';>,]+" "$f" || true
         done | sed -E "s/^font-family *[=:] *[\"']?//; s/ +$//" | sort -u)
((fonts_missing == 0)) || die "nothing rendered: fonts missing"

# --- text put in place of a source's words -----------------------------------
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Writes a copy of the source with the words of <text id="ID"> replaced, and prints that
# element's font-family. Exactly one such element, holding only words, must be there.
retext() {   # source, ID, TEXT, copy to write
    python3 - "$@" <<'PY'
import re, sys
src, ident, text, copy = sys.argv[1:]
svg = open(src, encoding="utf-8").read()
pattern = re.compile(r'(<text\b[^>]*\sid="' + re.escape(ident) + r'"[^>]*>)([^<]*)(</text>)')
found = pattern.findall(svg)
if len(found) != 1:
    sys.exit(f"render_assets: {src} has {len(found)} <text id=\"{ident}\"> holding only words, not 1")
family = re.search(r'\bfont-family="([^"]+)"', found[0][0])
if not family:
    sys.exit(f"render_assets: <text id=\"{ident}\"> in {src} names no font-family")
open(copy, "w", encoding="utf-8").write(pattern.sub(lambda m: m.group(1) + text + m.group(3), svg))
print(family.group(1))
PY
}

declare -A retexted=()
for row in "${rows[@]}"; do
    IFS='|' read -r out w h src kind text <<<"$row"
    [[ -z $text ]] && continue
    need_tool python3 python3
    # the copy is drawn from a temporary folder: the sources refer to no file beside them
    copy=$tmp/${out//\//_}.svg
    retexted[$out]=$copy
    family=$(retext "$SRC_DIR/$src.svg" "${text%%=*}" "${text#*=}" "$copy") || die "nothing rendered"
    chars=$(printf '%s' "${text#*=}" | python3 -c 'import sys; print(" ".join(f"{ord(c):x}" for c in sys.stdin.read()))')
    fc-list "$family:charset=$chars" family | grep -q . ||
        die "nothing rendered: the font '$family' lacks a character of '${text#*=}' (for $out)"
done

# --- rendering -----------------------------------------------------------------
check_size() {   # file, expected W, expected H
    local got
    got=$(identify -format '%wx%h' "$1")
    [[ $got == "$2x$3" ]] || die "$1 came out $got, not $2x$3"
}

printf '.edition { display: none; }\n' >"$tmp/plain.css"

render_jpg() {   # source, W, H, output, flop(0/1), plain(0/1)
    local src=$1 w=$2 h=$3 out=$4 flop=$5 plain=${6:-0} mirror=() style=()
    ((flop)) && mirror=(-flop)
    ((plain)) && style=(--stylesheet "$tmp/plain.css")
    rsvg-convert -w "$w" -h "$h" -b white "${style[@]}" -f png -o "$tmp/r.png" "$src"
    convert "$tmp/r.png" "${mirror[@]}" -background white -alpha remove -alpha off \
        -strip -type TrueColor -sampling-factor 1x1 -quality "$JPEG_QUALITY" "jpg:$out"
    check_size "$out" "$w" "$h"
    echo "wrote $out (${w}x${h})"
}

render_png() {   # source, W, H, output
    local src=$1 w=$2 h=$3 out=$4
    rsvg-convert -w "$w" -h "$h" -f png -o "$out" "$src"
    check_size "$out" "$w" "$h"
    echo "wrote $out (${w}x${h})"
}

for row in "${rows[@]}"; do
    IFS='|' read -r out w h src kind text <<<"$row"
    svg=${retexted[$out]:-$SRC_DIR/$src.svg}
    mkdir -p "$(dirname "$OUT_DIR/$out")"
    case $kind in
        jpg|jpg-flop|jpg-plain)
            flop=0; [[ $kind == jpg-flop ]] && flop=1
            plain=0; [[ $kind == jpg-plain ]] && plain=1
            render_jpg "$svg" "$w" "$h" "$OUT_DIR/$out.jpg" "$flop" "$plain"
            render_jpg "$svg" $((2 * w)) $((2 * h)) "$OUT_DIR/$out@2x.jpg" "$flop" "$plain"
            ;;
        png)
            render_png "$svg" "$w" "$h" "$OUT_DIR/$out.png"
            render_png "$svg" $((2 * w)) $((2 * h)) "$OUT_DIR/$out@2x.png"
            ;;
        png1)
            render_png "$svg" "$w" "$h" "$OUT_DIR/$out.png"
            ;;
        ico)
            parts=()
            for n in ${w//,/ }; do
                p=$OUT_DIR/icons/$n.png
                [[ -f $p ]] || die "$OUT_DIR/$out.ico needs $p; put its png1 row before the ico row"
                parts+=("$p")
            done
            convert "${parts[@]}" -strip "ico:$OUT_DIR/$out.ico"
            echo "wrote $OUT_DIR/$out.ico (${w//,/, })"
            ;;
        *)
            die "unknown kind '$kind' for $out"
            ;;
    esac
done
