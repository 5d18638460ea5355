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
work=$(mktemp -d)
source "$(dirname "$0")/x_session.sh"
trap 'end_session; rm -rf "$work"' EXIT
start_x_session "$work" 1280x800x24
cd "$work"

square="SQ,4,1,1,0,0,0,1,1,4$(printf ',0%.0s' {1..24}),-60,-30,-20,-30,-20,10,-60,10"
viewer=$'[GLYPHIX]\r\nOPTIONA1=2\r\nOPTIONN=1\r\nVIEW=0\r\n\r\n'
mkdir -p config/glyphix
printf '%s[MOJI ZAHYO]\r\nZAHYO1=%s\r\n' "$viewer" "$square" >config/glyphix/glyphix.ini

# The name's characters get keys of their own before the editor starts:
# xdotool would otherwise map each one to a spare key just before pressing
# it, and a busy program can read the key before its new meaning.
name_keys=(U3055 U3093 U304B U304F) # さ ん か く
read -r -a spare <<<"$(xmodmap -pke | awk 'NF == 3 && $2 > 8 {printf "%s ", $2}')"
[ ${#spare[@]} -ge ${#name_keys[@]} ] || fail "no spare keys for the name"
for i in "${!name_keys[@]}"; do
    xmodmap -e "keycode ${spare[$i]} = ${name_keys[$i]}"
done

XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$glyphed" >glyphed.log 2>&1 &
editor=$!
pids+=($editor)
main_window() { xdotool search --onlyvisible --name '^GLYPHED:' 2>/dev/null | head -n 1; }
main_window_shown() { [ -n "$(main_window)" ]; }
wait_for 30 main_window_shown || fail "no main window"
window=$(main_window)
# The window manager has placed the window once its place stays the same.
place() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]/ {printf "%s ", $4}'; }
settled() {
    local before
    before=$(place)
    sleep 0.3
    [ "$before" = "$(place)" ]
}
wait_for 20 settled || fail "the main window does not settle"
read -r left top <<<"$(place)"

# Client pixels (96 dots per inch: 15 twips a pixel) and grid coordinates:
# the grid is 376 pixels square at (0, 5) and shows -105 to 105.
client() { xdotool mousemove $((left + $1)) $((top + $2)); }
grid() { client $((((${1} + 105) * 752 + 210) / 420)) $((5 + ((105 - ${2}) * 752 + 210) / 420)); }
click() {
    "$@"
    xdotool click 1
    sleep 0.2
}
drag() {
    grid "$1" "$2"
    xdotool mousedown 1
    grid $((($1 + $3) / 2)) $((($2 + $4) / 2))
    grid "$3" "$4"
    xdotool mouseup 1
    sleep 0.2
}
registration_window() { xdotool search --onlyvisible --name '^登録$' 2>/dev/null | head -n 1; }
# The keyboard reaches the registration window once it is the active one.
registration_active() {
    local shown
    shown=$(registration_window)
    [ -n "$shown" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$shown" ]
}

click client 417 160 # "追加（２）"
click grid 20 -20    # the first point of a new line: outer figure 2
drag 20 -20 60 -20
drag 60 -20 40 20
click client 533 61 # "登録" in the frame "モード"
wait_for 20 registration_active || fail "no registration window"
sleep 0.3 # its text field takes the focus
xdotool key --delay 80 "${name_keys[@]}"
xdotool key Return
wait_for 10 bash -c '! xdotool search --onlyvisible --name "^登録$"' || fail "the name was refused"
click client 445 356 # "設定の保存"
wait_for 20 grep -q ZAHYO2 config/glyphix/glyphix.ini || fail "nothing saved"
click client 543 356 # "ｷｬﾝｾﾙ": nothing unsaved, so the editor ends
wait_for 20 bash -c "! kill -0 $editor 2>/dev/null" || fail "the editor did not end"
wait "$editor" || fail "the editor ended with $? ($(tail -n 5 glyphed.log))"

name=$(printf '\x82\xb3\x82\xf1\x82\xa9\x82\xad')
expected="$name,7,1,1,5,0,0,2,1,4,5,7$(printf ',0%.0s' {1..22}),-60,-30,-20,-30,-20,10,-60,10,20,-20,60,-20,40,20"
printf '%s[MOJI ZAHYO]\r\nZAHYO1=%s\r\nZAHYO2=%s\r\n' "$viewer" "$square" "$expected" >expected.ini
cmp -s config/glyphix/glyphix.ini expected.ini ||
    fail "the file differs from what was drawn: $(diff <(iconv -f CP932 -t UTF-8 config/glyphix/glyphix.ini) <(iconv -f CP932 -t UTF-8 expected.ini))"

"$render" --ini config/glyphix/glyphix.ini --size 200x150 --frames 3 --trace saved.trace
"$render" --ini expected.ini --size 200x150 --frames 3 --trace expected.trace
grep -q '^region ' saved.trace || fail "glyphix-render drew no cap"
cmp saved.trace expected.trace || fail "glyphix-render drew the saved record differently"
echo "editor session passed"
