#!/usr/bin/env bash
# The shape editor as its user drives it, on an X server of its own with a
# small window manager: on a file with one record (a square), a triangle is
# drawn with the mouse as outer figure 2, registered under a Japanese name and
# saved; the editor ends with "ｷｬﾝｾﾙ". The file then holds exactly the record
# drawn, the viewer's section as it was, and glyphix-render draws the new
# record exactly as it draws the same record written by hand.
# Usage: editor_session.sh GLYPHED_BINARY GLYPHIX_RENDER_BINARY
set -euo pipefail
glyphed=$1
render=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/glyphed_session.sh"
begin_x_session 1280x800x24
cd "$work"
write_start_file "$work"

name_keys=(U3055 U3093 U304B U304F) # さ ん か く
glyph_keys "${name_keys[@]}"
start_glyphed "$work"

# Grid coordinates: the grid is 376 pixels square at (0, 5) and shows -105
# to 105.
grid() { client $((((${1} + 105) * 752 + 210) / 420)) $((5 + ((105 - ${2}) * 752 + 210) / 420)); }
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
wait_active 登録
sleep 0.3 # its text field takes the focus
xdotool key --delay 80 "${name_keys[@]}"
xdotool key Return
wait_for 10 bash -c '! xdotool search --onlyvisible --name "^登録$"' || fail "the name was refused"
click client 445 356 # "設定の保存"
wait_for 20 grep -q ZAHYO2 config/glyphix/glyphix.ini || fail "nothing saved"
end_glyphed "$work"

name=$(printf '\x82\xb3\x82\xf1\x82\xa9\x82\xad')
expected="$name,7,1,1,5,0,0,2,1,4,5,7$(printf ',0%.0s' {1..22}),-60,-30,-20,-30,-20,10,-60,10,20,-20,60,-20,40,20"
expect_saved "$work" "$viewer_keys" "$square" "$expected"
echo "editor session passed"
