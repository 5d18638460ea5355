#!/usr/bin/env bash
# The viewer's window stays within its tracking sizes, as a Windows window
# does, whoever sizes it: a file with a negative or zero size gives a window
# with its whole title bar, not a sliver; a file far larger than the screen
# gives one just larger than the screen; the user's own sizing stops at the
# same minimum, which the window manager is told; and the rectangle saved at
# exit is the window's real one, so that the next start opens it the same.
# Usage: window_limits_session.sh GLYPHIX_BINARY
set -euo pipefail
glyphix=$1
source "$(dirname "$0")/x_session.sh"
begin_x_session 1024x768x24

# Starts the viewer on a file holding the rectangle L T W H alone.
start_at() {
    local text
    printf -v text '[GLYPHIX]\r\nSCREEN_L=%s\r\nSCREEN_T=%s\r\nSCREEN_W=%s\r\nSCREEN_H=%s\r\n' "$@"
    start_viewer "$glyphix" "$text"
}
# The window manager's frame around the window: "left right top bottom".
frame_extents() {
    xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}
client_size() {
    xwininfo -id "$window" | awk '/Width/{w=$2} /Height/{h=$2} END{print w, h}'
}
close_viewer() {
    xdotool windowactivate --sync "$window" key alt+F4
    wait_for 20 bash -c "! kill -0 $viewer 2>/dev/null" || fail "the viewer did not end on Alt+F4"
    wait "$viewer" || fail "the viewer ended with $?"
}
# The saved rectangle is the real outer one: the client area and the frame.
saved_is_real() {
    local left right top bottom width height
    read -r left right top bottom <<<"$1"
    read -r width height <<<"$2"
    [ "$(ini_value SCREEN_W)" = $((width + left + right)) ] ||
        fail "$3: SCREEN_W is '$(ini_value SCREEN_W)', the window $((width + left + right))"
    [ "$(ini_value SCREEN_H)" = $((height + top + bottom)) ] ||
        fail "$3: SCREEN_H is '$(ini_value SCREEN_H)', the window $((height + top + bottom))"
}
framed() { [ -n "$(frame_extents | grep -E '^[0-9]+ [0-9]+ [0-9]+ [0-9]+$')" ]; }

# A negative size (-100 by -50, as a file of unsigned numbers holds it).
start_at 50 50 4294967196 4294967246
wait_for 10 framed || fail "the window has no frame"
frame=$(frame_extents)
read -r _ _ top _ <<<"$frame"
[ "$top" -gt 10 ] || fail "the window has no title bar (frame $frame)"
size=$(client_size)
read -r minWidth minHeight <<<"$size"
[ "$minWidth" -ge 100 ] || fail "the window is $size wide and high, too narrow for its title bar"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: $minWidth by $minHeight" ||
    fail "the window manager was not told the minimum $size"
close_viewer
saved_is_real "$frame" "$size" "a negative size"
minIni=$(cat "$ini")

# The saved minimum opens the same window; the user's own sizing (the
# system menu's size entry, then the keys) stops at the minimum too.
start_at 50 50 400 300
open_system_menu 100 100
xdotool key s Return # サイズ変更(&S): the first of the two S entries
wait_for 10 menu_closed || fail "the system menu did not close for the size"
sleep 0.5
# The right edge in to the left, then the bottom edge up, far beyond the
# minimum.
xdotool key Right $(printf 'Left %.0s' $(seq 60)) Down $(printf 'Up %.0s' $(seq 60)) Return
wait_for 10 bash -c "[ \"\$(xwininfo -id $window | awk '/Width/{w=\$2} /Height/{h=\$2} END{print w, h}')\" = '$size' ]" ||
    fail "the user's sizing stopped at $(client_size), not at the minimum $size"
close_viewer
saved_is_real "$frame" "$size" "the user's sizing"
[ "$(ini_value SCREEN_W)" = "$(grep -a '^SCREEN_W=' <<<"$minIni" | tr -d '\r' | cut -d= -f2)" ] ||
    fail "the user's smallest window is saved as $(ini_value SCREEN_W) wide"

# Far larger than the screen: the screen with the frame beyond its edges.
start_at 0 0 100000 100000
wait_for 10 framed || fail "the large window has no frame"
frame=$(frame_extents)
read -r left right _ _ <<<"$frame"
size=$(client_size)
read -r width _ <<<"$size"
[ $((width + left + right)) -le $((1024 + left + right)) ] || fail "the window is $size, beyond the screen"
[ "$width" -ge 1000 ] || fail "the window is $size, not as wide as the screen"
close_viewer
saved_is_real "$frame" "$size" "a size beyond the screen"
echo "window limits session passed"
