#!/usr/bin/env bash
# glyphed.exe under Wine as its user drives it, on the Wine session's screen
# (wine_session.sh), beside the Linux build's glyphed on the same screen:
# - its manifest asks for the system's density, the common controls 6 and
#   the user's own rights;
# - the main window opens with its caption naming the file in the
#   application-data folder, its client area 12360 x 6090 twips (818 x 406
#   pixels at 96 dots per inch);
# - a point of the square dragged with the mouse and "設定の保存" write the
#   file that the Linux build writes for the same gestures, byte for byte;
# - a point dragged so that the figure would cross itself is refused with
#   the editor's message, read back from the message box;
# - "登録" with さんかく typed writes that name in code page 932;
# - "フォントから作成" with A typed makes the shape from IPA P Gothic, which
#   Wine lists as "IPA Pゴシック": the record glyph-shapes makes of the same
#   font and character;
# - "ｷｬﾝｾﾙ" ends it.
# Usage: glyphed_session.sh SESSION_DIR GLYPHED.EXE WINDOW-TEXT.EXE GLYPHED GLYPH-SHAPES
set -euo pipefail
program=$2
window_text=$3
glyphed=$4
glyph_shapes=$5
source "$(dirname "$0")/program_session.sh"
source "$(dirname "$0")/../e2e/glyphed_session.sh"
begin_program_session "$1" glyphed-session

# Grid points as client pixels: the grid's 376 pixels show -105 to 105 from
# 5 pixels below the client area's top.
grid_x() { echo $(((($1 + 105) * 376 + 105) / 210)); }
grid_y() { echo $((5 + ((105 - $1) * 376 + 105) / 210)); }
# Drags grid point (X1, Y1) to (X2, Y2) in steps, as a hand does.
drag() {
    local x1 y1 x2 y2 step
    x1=$(grid_x "$1") y1=$(grid_y "$2") x2=$(grid_x "$3") y2=$(grid_y "$4")
    client "$x1" "$y1"
    sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4 5 6; do
        client $((x1 + (x2 - x1) * step / 6)) $((y1 + (y2 - y1) * step / 6))
        sleep 0.05
    done
    xdotool mouseup 1
}

# Waits until FILE holds a line that begins with TEXT.
holds() { grep -aq "^$2" "$1" 2>/dev/null; }
await_line() { wait_for 10 holds "$1" "$2" || fail "$1 has no line $2..."; }

# The editor's gestures that both builds are given: point 3 of the square
# from (-20, 10) to (0, 30), then "設定の保存", which writes it to FILE.
moved="ZAHYO1=SQ,4,1,1,0,0,0,1,1,4$(printf ',0%.0s' {1..24}),-60,-30,-20,-30,0,30,-60,10"
move_and_save() {
    drag -20 10 0 30
    click client 445 356
    await_line "$1" "$moved"
}

# Its manifest: the system's density, the common controls 6, the user's own
# rights.
manifest=$(i686-w64-mingw32-windres -i "$program" -O rc | tr -d '"\n ')
for setting in '<dpiAware[^>]*>true<' 'name=Microsoft.Windows.Common-Controlsversion=6\.' \
    'requestedExecutionLevellevel=asInvoker'; do
    grep -q "$setting" <<<"$manifest" || fail "glyphed.exe's manifest lacks $setting"
done

# The Linux build first, on a file of its own. The file has no blank line,
# which Wine's own profile calls would drop while this project's keep it.
mkdir -p "$work/linux/config/glyphix"
printf '[GLYPHIX]\r\nOPTIONA1=2\r\nOPTIONN=1\r\nVIEW=0\r\n[MOJI ZAHYO]\r\nZAHYO1=%s\r\n' "$square" \
    >"$work/linux/config/glyphix/glyphix.ini"
cp "$work/linux/config/glyphix/glyphix.ini" "$ini"
start_glyphed "$work/linux"
move_and_save "$work/linux/config/glyphix/glyphix.ini"
end_glyphed "$work/linux"

# Wine's windows are found by their program's class and their title (the
# whole title, or its beginning given as "TEXT*").
wine_window() {
    local id
    for id in $(xdotool search --onlyvisible --class '^glyphed\.exe$' 2>/dev/null); do
        # shellcheck disable=SC2053 # the pattern is meant
        if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]]; then
            echo "$id"
            return
        fi
    done
}
wine_shown() { [ -n "$(wine_window "$1")" ]; }
wine_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(wine_window "$1")" ]; }
await_wine() {
    wait_for 30 wine_shown "$1" || fail "no window \"$1\" of glyphed.exe"
    wait_for 20 wine_active "$1" || fail "the window \"$1\" does not take the keyboard"
}
wine_gone() { ! wine_shown "$1"; }
# What a window of the program shows, found by its class, as window-text.exe
# reads it.
texts_of() { "$run" "$window_text" "$1" 2>/dev/null | tr -d '\r'; }

# The characters typed get keys of their own before the program starts.
glyph_keys U3055 U3093 U304B U304F
cp "$program" "$work/program/glyphed.exe"
(cd "$work" && exec "$run" "$work/program/glyphed.exe") >"$work/glyphed-wine.log" 2>&1 &
editor=$!
pids+=($editor)
wait_for 60 wine_shown "GLYPHED:*" || fail "no main window: $(cat "$work/glyphed-wine.log")"
window=$(wine_window "GLYPHED:*")
caption=$(xdotool getwindowname "$window")
appdata_windows=$(cat "$session/appdata-windows")
[ "$caption" = "GLYPHED:文字座標の設定 ($appdata_windows\\GLYPHIX\\glyphix.ini)" ] ||
    fail "the caption is \"$caption\""
wait_for 20 settled || fail "the main window does not settle"
read -r left top <<<"$(place_of "$window")"
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = 818x406 ] || fail "the client area is $size, not 818x406"

move_and_save "$ini"
cmp -s "$ini" "$work/linux/config/glyphix/glyphix.ini" ||
    fail "glyphed.exe wrote another file than glyphed: $(diff <(tr -d '\r' <"$ini") <(tr -d '\r' <"$work/linux/config/glyphix/glyphix.ini"))"

# Point 2 over the edge from point 3 to point 4: refused.
drag -20 -30 -20 40
await_wine GLYPHED
shown=$(texts_of "#32770")
grep -qx 'child Static 面が構成されなくなります' <<<"$shown" ||
    fail "the refusal's message box shows: $shown"
xdotool key Return
wait_for 10 wine_gone GLYPHED || fail "the message box stays open"

# "登録" with a Japanese name.
click client 533 61
await_wine 登録
xdotool key U3055 U3093 U304B U304F
field_holds() { texts_of GLYPHEDA | grep -qx 'child Edit さんかく'; }
wait_for 10 field_holds || fail "the name field holds: $(texts_of GLYPHEDA)"
xdotool key Return
wait_for 10 wine_gone 登録 || fail "the registration window stays open"
click client 445 356
await_line "$ini" ZAHYO2=
name=$(grep -a '^ZAHYO2=' "$ini" | cut -d= -f2 | cut -d, -f1 | tr -d '\n' | od -An -tx1 | tr -d ' \n')
[ "$name" = 82b382f182a982ad ] || fail "ZAHYO2's name is the bytes $name, not さんかく in code page 932"

# A shape from a font Wine has.
click client 718 301
await_wine フォントから作成
xdotool key A
shape_made() { texts_of GLYPHEDF | grep -q '^child Static 文字との一致 '; }
wait_for 20 shape_made || fail "the font window shows: $(texts_of GLYPHEDF)"
xdotool key Return
wait_for 20 wine_gone フォントから作成 || fail "the font window stays open"
click client 445 356
await_line "$ini" ZAHYO3=
"$glyph_shapes" --family IPAPGothic --chars A --ini "$work/shapes.ini"
expected=$(grep -a '^ZAHYO1=' "$work/shapes.ini" | cut -d= -f2- | tr -d '\r')
made=$(grep -a '^ZAHYO3=' "$ini" | cut -d= -f2- | tr -d '\r')
[ "$made" = "$expected" ] || fail "glyphed.exe made \"$made\" of A, glyph-shapes \"$expected\""

click client 543 356
wait_for 30 bash -c "! kill -0 $editor 2>/dev/null" || fail "glyphed.exe did not end on ｷｬﾝｾﾙ"
wait "$editor" || fail "glyphed.exe ended with $?"
echo "glyphed.exe session passed"
