#!/usr/bin/env bash
# Remakes docs/font-shapes.png, the contact sheet of the shapes GLYPHED makes
# from installed fonts: "A" to "Z" of DejaVu Sans and a row of kana and kanji
# of IPAGothic, each one alone in a window of glyphix-render, turned to 25
# degrees so that its side walls show, with its character beneath it.
#
# The records come from glyph-shapes, which makes them as the editor's
# window "フォントから作成" does; the pictures from glyphix-render and
# ImageMagick.
#
#   scripts/make-font-sheet.sh [path/to/glyphix-render path/to/glyph-shapes]
set -euo pipefail
cd "$(dirname "$0")/.."

render=${1:-}
shapes=${2:-}
if [ -z "$render" ] || [ -z "$shapes" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default -j 4 --target glyphix-render glyph-shapes >/dev/null
    render=build/default/tools/glyphix-render/glyphix-render
    shapes=build/default/tools/glyph-shapes/glyph-shapes
fi
for tool in "$render" "$shapes"; do
    [ -x "$tool" ] || { echo "make-font-sheet: no program at '$tool'" >&2; exit 1; }
done
convert -list format | grep -q PANGO ||
    { echo "make-font-sheet: ImageMagick lacks Pango (Debian package libmagickcore-6.q16-6-extra)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

latin=ABCDEFGHIJKLMNOPQRSTUVWXYZ
japanese=あかさなまアカサナマ日月木国回永字
"$shapes" --family "DejaVu Sans" --chars "$latin" --ini "$work/latin.ini"
"$shapes" --family IPAGothic --chars "$japanese" --ini "$work/japanese.ini"

cell=170x200
# One character of record k of the file in blue, spinning in place: tick 1
# draws the start angle 0, tick 2 the angle 25.
picture() { # file, record number, character, output
    { printf '[GLYPHIX]\r\nOPTIONA1=%d\r\nOPTIONN=1\r\nOPTIONP=1\r\nSTEPRAG=25\r\nSIZE=12\r\nSIZEY=12\r\nCOLOR=3\r\nVIEW=1\r\nBKMODE=1\r\n\r\n' "$2"
      cat "$1"; } >"$work/glyphix.ini"
    rm -rf "$work/frames"
    mkdir -p "$work/frames"
    "$render" --ini "$work/glyphix.ini" --size "$cell" --frames 2 --png "$work/frames"
    convert "$work/frames/frame-0002.png" \( -background black -fill white -font "DejaVu Sans" \
        -pointsize 15 pango:"$3" \) -gravity center -append "$4"
}

row() { # file, characters, name of the row
    local k=0 character
    while IFS= read -r character; do
        k=$((k + 1))
        picture "$1" "$k" "$character" "$work/$3-$(printf '%02d' "$k").png"
    done < <(printf '%s' "$2" | grep -o .)
}

row "$work/latin.ini" "$latin" latin
row "$work/japanese.ini" "$japanese" japanese
montage "$work"/latin-*.png -tile 13x2 -geometry +2+2 -background '#202020' "$work/latin.png"
montage "$work"/japanese-*.png -tile 13x -geometry +2+2 -background '#202020' "$work/japanese.png"
convert "$work/latin.png" "$work/japanese.png" -background '#202020' -append docs/font-shapes.png
echo "wrote docs/font-shapes.png"
