#!/usr/bin/env bash
# The menu keys as on Windows, on an X server of its own with a small window
# manager. The system menu holds two pairs of entries that share a letter,
# 元のサイズに戻す(&R) with メニューの非表示(&R) and サイズ変更(&S) with
# 設定(&S), the first of each greyed in one state: the letter highlights the
# next entry of the pair, greyed or not, and Return chooses it, so R hides
# the menu bar while the window is normal and S reaches the settings while it
# is maximised (and R, while maximised, restores it). F10 selects the menu
# bar without opening a popup: Down opens it, Esc goes back to the bar and
# Esc again leaves it; F10, Right and Return choose the bar's "set(&S)".
# Usage: menu_keys_session.sh GLYPHIX_BINARY
set -euo pipefail
glyphix=$1
source "$(dirname "$0")/x_session.sh"
begin_x_session

start_viewer "$glyphix" $'[GLYPHIX]\r\nSCREEN_L=60\r\nSCREEN_T=40\r\nSCREEN_W=480\r\nSCREEN_H=360\r\n'

# The window's own top left pixel: the menu bar's background while the bar
# is shown, the black client area while it is not.
top_left_colour() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$(client_geometry)"
    import -window root -crop "1x1+$((x + 2))+$((y + 2))" -depth 8 txt:- | tail -1 | awk '{print $3}'
}
bar_shown() { [ "$(top_left_colour)" != "#000000" ]; }
bar_hidden() { ! bar_shown; }
# The menu bar's first entry as the picture $work/$1.png.
bar_shot() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$(client_geometry)"
    import -window root -crop "60x16+$x+$((y + 2))" "$work/$1.png"
}
maximized() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
normal() { ! maximized; }
settings_open_then_cancelled() {
    wait_for 20 present "$dialogName" || fail "$1 did not open the settings"
    xdotool windowactivate --sync "$(shown "$dialogName")" key Escape
    wait_for 20 gone "$dialogName" || fail "Esc did not close the settings"
}

system_menu d # メニューの表示(&D)
wait_for 10 bar_shown || fail "the menu bar did not come"

# Normal: 元のサイズに戻す(&R) is greyed. The first R highlights it and
# chooses nothing, the second highlights メニューの非表示(&R).
system_menu r
sleep 0.3
menu_open || fail "R chose the greyed 元のサイズに戻す"
xdotool key r Return
wait_for 10 menu_closed || fail "the system menu did not close"
wait_for 10 bar_hidden || fail "R R Return did not hide the menu bar"

# Maximised: サイズ変更(&S) is greyed; S S Return reaches 設定(&S).
system_menu x # 最大化(&X)
wait_for 10 maximized || fail "the window did not maximise"
system_menu s s Return
settings_open_then_cancelled "S S Return while maximised"
# And 元のサイズに戻す(&R), now the one to choose: R highlights it, Return.
system_menu r Return
wait_for 10 normal || fail "R Return while maximised did not restore the window"

# F10 selects the bar: its first entry highlighted, no popup.
system_menu d
wait_for 10 bar_shown || fail "the menu bar did not come back"
xdotool windowactivate --sync "$window"
bar_shot before
xdotool key F10
sleep 0.3
menu_closed || fail "F10 opened a popup of the menu bar"
bar_shot selected
differs before selected || fail "F10 did not highlight the menu bar's first entry"
xdotool key Down
wait_for 10 menu_open || fail "Down did not open the popup of the selected entry"
xdotool key Escape
wait_for 10 menu_closed || fail "Esc did not close the popup"
bar_shot back
! differs selected back || fail "after Esc in the popup the bar's first entry is not highlighted"
xdotool key Escape
sleep 0.3
bar_shot left
! differs before left || fail "Esc did not leave the menu bar"
xdotool key F10 Right Return # set(&S), an entry of the bar itself
settings_open_then_cancelled "F10 Right Return"

xdotool windowactivate --sync "$window" key alt+F4
wait_for 20 bash -c "! kill -0 $viewer 2>/dev/null" || fail "the viewer did not end on Alt+F4"
wait "$viewer" || fail "the viewer ended with $?"
echo "menu keys session passed"
