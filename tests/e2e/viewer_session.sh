#!/usr/bin/env bash
# The viewer as its user drives it, on an X server of its own with a small
# window manager: start glyphix on an INI file, start the animation from the
# system menu by its mnemonic, watch the client area change (also while the
# context menu is open), show the menu bar, toggle the background, choose
# view 50, move and size the window from the system menu, close with Alt+F4,
# and check the INI file's run-time keys.
# Usage: viewer_session.sh GLYPHIX_BINARY
set -euo pipefail
glyphix=$1
source "$(dirname "$0")/x_session.sh"
begin_x_session

start_viewer "$glyphix" $'[GLYPHIX]\r\nSCREEN_L=60\r\nSCREEN_T=40\r\nSCREEN_W=480\r\nSCREEN_H=360\r\n'

# Stopped at start: the client area stays as it is.
sleep 0.5
! changes || fail "the picture moves before the animation is started"

open_system_menu 400 300
xdotool key i # 描画開始(&I)
wait_for 10 menu_closed || fail "the system menu did not close"
wait_for 10 changes || fail "the animation did not start"

open_system_menu 400 300
wait_for 10 changes || fail "the animation stopped behind the open menu"
xdotool key Escape
wait_for 10 menu_closed || fail "the menu did not close on Escape"

open_system_menu 400 300
xdotool key d # メニューの表示(&D)
wait_for 10 menu_closed || fail "the system menu did not close"
xdotool key alt+o
wait_for 10 menu_open || fail "the option menu did not open"
xdotool key b # 背景(&B)
wait_for 10 menu_closed || fail "the option menu did not close"
xdotool key alt+v
wait_for 10 menu_open || fail "the view menu did not open"
xdotool key Down Down Down Down Return # "10" is highlighted first: 50
wait_for 10 menu_closed || fail "the view menu did not close"
wait_for 10 changes || fail "the animation stopped"

# The client area's left edge and width, and whether they grew.
client_x() { IFS='x+' read -r _ _ x _ <<<"$(client_geometry)" && echo "$x"; }
client_width() { IFS='x+' read -r w _ _ _ <<<"$(client_geometry)" && echo "$w"; }
left=$(client_x)
width=$(client_width)
moved() { [ "$(client_x)" -gt "$left" ]; }
grown() { [ "$(client_width)" -gt "$width" ]; }

# The system menu's move and size are the window manager's keyboard move and
# size: arrow keys, then Return. Two entries share the mnemonic S, so it
# only marks the first, as on Windows.
open_system_menu 400 300
xdotool key m # 移動(&M)
wait_for 10 menu_closed || fail "the system menu did not close for the move"
sleep 0.5 # the window manager takes the keyboard
xdotool key Right Right Return
wait_for 10 moved || fail "the window did not move"
open_system_menu 400 300
xdotool key s Return # サイズ変更(&S)
wait_for 10 menu_closed || fail "the system menu did not close for the size"
sleep 0.5 # the window manager takes the keyboard
xdotool key Right Right Return
wait_for 10 grown || fail "the window did not grow"

xdotool key alt+F4
wait_for 20 bash -c "! kill -0 $viewer 2>/dev/null" || fail "the viewer did not end on Alt+F4"
wait "$viewer" || fail "the viewer ended with $?"

[ "$(ini_value VIEW)" = 5 ] || fail "VIEW is '$(ini_value VIEW)'"
[ "$(ini_value BKMODE)" = 0 ] || fail "BKMODE is '$(ini_value BKMODE)'"
[ "$(ini_value ZANZOU)" = 0 ] || fail "ZANZOU is '$(ini_value ZANZOU)'"
[ "$(ini_value KAITEN)" = 0 ] || fail "KAITEN is '$(ini_value KAITEN)'"
# Moved and widened to the right: the left edge and the width grew.
[ "$(ini_value SCREEN_L)" -gt 60 ] || fail "SCREEN_L is '$(ini_value SCREEN_L)'"
[ "$(ini_value SCREEN_T)" = 40 ] || fail "SCREEN_T is '$(ini_value SCREEN_T)'"
[ "$(ini_value SCREEN_W)" -gt 480 ] || fail "SCREEN_W is '$(ini_value SCREEN_W)'"
[ "$(ini_value SCREEN_H)" = 360 ] || fail "SCREEN_H is '$(ini_value SCREEN_H)'"
echo "viewer session passed"
