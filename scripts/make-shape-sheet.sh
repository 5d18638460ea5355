#!/usr/bin/env bash
# Remakes docs/shapes.png, the contact sheet of the 52 built-in shapes: each
# one alone in a window, turned to 25 degrees so that its side walls show,
# with its record number and name beneath it; and docs/demo.gif, the default
# start (no file: "Ｖ" and "Ｅ" spinning in blue).
#
# The pictures come from glyphix-render and ImageMagick. The names are read
# from the records in viewer/shapes/builtin_shapes.cpp as their code page 932
# bytes and turned into UTF-8 with iconv, so the sheet shows what the viewer
# reads.
#
#   scripts/make-shape-sheet.sh [path/to/glyphix-render]
set -euo pipefail
cd "$(dirname "$0")/.."

render=${1:-}
if [ -z "$render" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default -j 4 --target glyphix-render >/dev/null
    render=$(find build/default/tools -type f -name glyphix-render -perm -u+x | head -n 1)
fi
[ -x "$render" ] || { echo "make-shape-sheet: no glyphix-render at '$render'" >&2; exit 1; }

# The labels are set with Pango, which finds a font for every character.
convert -list format | grep -q PANGO ||
    { echo "make-shape-sheet: ImageMagick lacks Pango (Debian package libmagickcore-6.q16-6-extra)" >&2; exit 1; }
[ -n "$(fc-list :lang=ja)" ] ||
    { echo "make-shape-sheet: no font with Japanese characters (Debian package fonts-droid-fallback)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The record lines of the built-in set, in order: the C string up to the
# first comma is the name, written with \x escapes and perhaps split into
# adjacent literals ("\x81\x99" "44").
grep -E '^ *"' viewer/shapes/builtin_shapes.cpp | sed -E 's/^ *"//; s/" "//g; s/,.*//' >"$work/names"
count=$(wc -l <"$work/names")
[ "$count" -eq 52 ] || { echo "make-shape-sheet: found $count records instead of 52" >&2; exit 1; }

cell=170x200
k=0
while IFS= read -r escaped; do
    k=$((k + 1))
    name=$(printf '%b' "$escaped" | iconv -f CP932 -t UTF-8)
    # One character of shape k in blue, spinning in place: tick 1 draws the
    # start angle 0, tick 2 the angle 25.
    printf '[GLYPHIX]\r\nOPTIONA1=%d\r\nOPTIONN=1\r\nOPTIONP=1\r\nSTEPRAG=25\r\nSIZE=12\r\nSIZEY=12\r\nCOLOR=3\r\nVIEW=1\r\nBKMODE=1\r\n' \
        "$k" >"$work/glyphix.ini"
    mkdir -p "$work/$k"
    "$render" --ini "$work/glyphix.ini" --size "$cell" --frames 2 --png "$work/$k"
    label=$(printf '%s  %s' "$k" "$name" | sed 's/&/\&amp;/g; s/</\&lt;/g')
    convert "$work/$k/frame-0002.png" \( -background black -fill white -font "DejaVu Sans" \
        -pointsize 15 pango:"$label" \) -gravity center -append \
        "$work/cell-$(printf '%02d' "$k").png"
done <"$work/names"

montage "$work"/cell-*.png -tile 13x4 -geometry +2+2 -background '#202020' docs/shapes.png

# The default start: no file at all, in a configuration folder of its own.
# 40 ticks of the default step of 9 degrees are one whole turn, after which
# the picture is that of the first tick again: the loop has no jump.
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" "$render" --frames 40 --gif docs/demo.gif
echo "wrote docs/shapes.png and docs/demo.gif"
