#!/usr/bin/env bash
# glyphed as a user drives it, under Xvfb with openbox: on a file with one
# record (a square), a triangle is drawn with the mouse as outer figure 2,
# registered under a Japanese name and saved; glyphix-render then draws the
# new record exactly as it draws the record written by hand, and the viewer's
# section of the file is as it was, byte for byte.
#
#   draw_register_save.sh GLYPHED GLYPHIX_RENDER WORK_DIR
set -euo pipefail
glyphed=$1
render=$2
work=$3
rm -rf "$work"
mkdir -p "$work/config/glyphix"
cd "$work"

fail() { echo "end to end: $*" >&2; exit 1; }
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; ++i)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

square="SQ,4,1,1,0,0,0,1,1,4$(printf ',0%.0s' {1..24}),-60,-30,-20,-30,-20,10,-60,10"
viewer=$'[GLYPHIX]\r\nOPTIONA1=2\r\nOPTIONN=1\r\nVIEW=0\r\n\r\n'
printf '%s[MOJI ZAHYO]\r\nZAHYO1=%s\r\n' "$viewer" "$square" >config/glyphix/glyphix.ini

XDG_CONFIG_HOME="$work/config" "$glyphed" >"$work/glyphed.log" 2>&1 &
editor=$!
pids+=($editor)
wait_for 200 xdotool search --onlyvisible --name '^GLYPHED:' || fail "no main window"
window=$(xdotool search --onlyvisible --name '^GLYPHED:' | head -n 1)
# The window manager has placed the window once its place stays the same.
place() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]/ {printf "%s ", $4}'; }
settled() {
    local before
    before=$(place)
    sleep 0.3
    [ "$before" = "$(place)" ]
}
wait_for 30 settled || fail "the main window does not settle"
read -r left top <<<"$(place)"

# Client pixels (96 dots per inch: 15 twips a pixel) and grid coordinates:
# the grid is 376 pixels square at (0, 5) and shows -105 to 105.
client() { xdotool mousemove $((left + $1)) $((top + $2)); }
grid() { client $((((${1} + 105) * 752 + 210) / 420)) $((5 + ((105 - ${2}) * 752 + 210) / 420)); }
click() { "$@"; xdotool click 1; sleep 0.2; }
drag() {
    grid "$1" "$2"
    xdotool mousedown 1
    grid $((($1 + $3) / 2)) $((($2 + $4) / 2))
    grid "$3" "$4"
    xdotool mouseup 1
    sleep 0.2
}

click client 417 160 # "追加（２）"
click grid 20 -20    # the first point of a new line: outer figure 2
drag 20 -20 60 -20
drag 60 -20 40 20
click client 533 61 # "登録" in the frame "モード"
wait_for 50 xdotool search --onlyvisible --name '^登録$' || fail "no registration window"
sleep 0.3
xdotool type --delay 80 'さんかく'
xdotool key Return
wait_for 50 sh -c '! xdotool search --onlyvisible --name "^登録$"' || fail "the name was refused"
click client 445 356 # "設定の保存"
wait_for 100 grep -q ZAHYO2 config/glyphix/glyphix.ini || fail "nothing saved"
import -window root "$work/editor.png" 2>/dev/null || true
click client 543 356 # "ｷｬﾝｾﾙ": nothing unsaved, so the editor ends
wait_for 100 sh -c "! kill -0 $editor" || fail "the editor did not end"
wait "$editor" || fail "the editor ended with status $? (see $work/glyphed.log)"

name=$(printf '\x82\xb3\x82\xf1\x82\xa9\x82\xad')
expected="$name,7,1,1,5,0,0,2,1,4,5,7$(printf ',0%.0s' {1..22}),-60,-30,-20,-30,-20,10,-60,10,20,-20,60,-20,40,20"
printf '%s[MOJI ZAHYO]\r\nZAHYO1=%s\r\nZAHYO2=%s\r\n' "$viewer" "$square" "$expected" >expected.ini
cmp config/glyphix/glyphix.ini expected.ini || fail "the file differs from what was drawn"

"$render" --ini config/glyphix/glyphix.ini --size 200x150 --frames 3 --trace saved.trace
"$render" --ini expected.ini --size 200x150 --frames 3 --trace expected.trace
grep -q '^region ' saved.trace || fail "glyphix-render drew no cap"
cmp saved.trace expected.trace || fail "glyphix-render drew the saved record differently"
echo "end to end: drawn, registered, saved and rendered"
