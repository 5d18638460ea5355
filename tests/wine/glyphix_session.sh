#!/usr/bin/env bash
# glyphix.exe under Wine as its user drives it, on the Wine session's screen
# (wine_session.sh; openbox there leaves Alt+Space and Alt+F4 to the window,
# as Windows does). The program carries its manifest (each monitor's
# density, the common controls 6, the user's own rights). Started on an INI
# file in the application-data folder, its window opens at the saved
# rectangle, stopped; Alt+Space opens the window's own system menu, whose
# 描画開始(&I) starts the animation and メニューの表示(&D) shows the menu bar,
# which F10 selects without opening a popup (Down opens it), whose 背景(&B)
# and view "50" change the options; Alt+F4 closes it, and the
# file then holds the eight run-time keys. A second run shows the desktop
# behind its client area. The stand-in Ctl3D32.Dll beside
# the program is loaded, registered, switched on and unregistered; in a
# second run, with the stand-in only in the current folder, it is never
# loaded.
# Usage: glyphix_session.sh SESSION_DIR GLYPHIX.EXE CTL3D32.DLL
set -euo pipefail
program=$2
stand_in=$3
source "$(dirname "$0")/program_session.sh"
begin_program_session "$1" glyphix-session
mkdir -p "$work/current"
cp "$program" "$work/program/glyphix.exe"

# The program's windows, menus included, are found by what the screen shows
# of them: the main window by its title, the menus by the program's class
# (Wine names a program's windows after its file). The process started here
# is scripts/wine-run.sh, which becomes the program's loader.
program_class=glyphix.exe
find_window() {
    window=$(xdotool search --onlyvisible --name '^GLYPHIX<Win32>$' 2>/dev/null | head -1)
    [ -n "$window" ]
}

# Starts the program in the current folder; sets viewer and window.
start_glyphix() {
    (cd "$work/current" && exec "$run" "$work/program/glyphix.exe") >"$work/glyphix.log" 2>&1 &
    viewer=$!
    pids+=($viewer)
    wait_for 60 find_window || fail "no window of glyphix.exe: $(cat "$work/glyphix.log")"
    timeout 20 xdotool windowactivate --sync "$window" || fail "the window did not become active"
}

close_glyphix() {
    xdotool key alt+F4
    wait_for 30 bash -c "! xdotool search --onlyvisible --name '^GLYPHIX<Win32>\$'" >/dev/null ||
        fail "glyphix.exe's window did not close on Alt+F4"
    wait_for 30 bash -c "! kill -0 $viewer 2>/dev/null" || fail "glyphix.exe did not end on Alt+F4"
    wait "$viewer" || fail "glyphix.exe ended with $?"
}

# The client area on the screen, which the window system's frame surrounds,
# lies inside the saved rectangle, and the frame is no wider than a frame.
placed_at() {
    local left=$1 top=$2 width=$3 height=$4 geometry w h x y
    geometry=$(client_geometry)
    IFS='x+' read -r w h x y <<<"$geometry"
    [ "$x" -ge "$left" ] && [ "$y" -ge "$top" ] && [ $((x + w)) -le $((left + width)) ] &&
        [ $((y + h)) -le $((top + height)) ] && [ "$w" -ge $((width - 20)) ] &&
        [ "$h" -ge $((height - 60)) ]
}

# Opens a menu with keys $1, then chooses in it with keys $2 and after.
choose_in_menu() {
    xdotool key "$1"
    shift
    wait_for 10 menu_open || fail "no menu opened"
    xdotool key "$@"
    wait_for 10 menu_closed || fail "the menu did not close on $*"
}

manifest=$(i686-w64-mingw32-windres -i "$program" -O rc | tr -d '"\n ')
for setting in '<dpiAware[^>]*>true/pm<' '<dpiAwareness[^>]*>PerMonitorV2,PerMonitor<' 'name=Microsoft.Windows.Common-Controlsversion=6\.' \
    'requestedExecutionLevellevel=asInvoker'; do
    grep -q "$setting" <<<"$manifest" || fail "glyphix.exe's manifest lacks $setting"
done

cp "$stand_in" "$work/program/Ctl3D32.Dll"
printf '[GLYPHIX]\r\nSCREEN_L=100\r\nSCREEN_T=80\r\nSCREEN_W=480\r\nSCREEN_H=360\r\nBKMODE=1\r\nVIEW=3\r\n' \
    >"$ini"
start_glyphix
placed_at 100 80 480 360 || fail "the client area $(client_geometry) is not in the saved rectangle"
sleep 0.5
! changes || fail "the picture moves before the animation is started"

choose_in_menu alt+space i # 描画開始(&I)
wait_for 10 changes || fail "the animation did not start"
choose_in_menu alt+space d # メニューの表示(&D)
# F10 selects the menu bar and opens nothing until Down opens the popup of
# its first entry; Esc closes the popup, Esc again leaves the bar.
xdotool key F10
sleep 0.5
menu_closed || fail "F10 opened a popup of the menu bar"
xdotool key Down
wait_for 10 menu_open || fail "Down after F10 opened no popup"
xdotool key Escape Escape
wait_for 10 menu_closed || fail "Esc did not close the popup"
choose_in_menu alt+o b     # 背景(&B): the desktop instead of black
choose_in_menu alt+v Down Down Down Down Return # "10" is highlighted first: 50
wait_for 10 changes || fail "the animation stopped"
close_glyphix

for key_value in VIEW=5 BKMODE=0 ZANZOU=0 KAITEN=0 SCREEN_L=100 SCREEN_T=80 SCREEN_W=480 \
    SCREEN_H=360; do
    [ "$(ini_value "${key_value%=*}")" = "${key_value#*=}" ] ||
        fail "${key_value%=*} is '$(ini_value "${key_value%=*}")', not ${key_value#*=}"
done
calls=$(tr -d '\r' <"$work/program/ctl3d-calls.txt" | paste -sd,)
[ "$calls" = "load,register program,subclass program,unregister program,unload" ] ||
    fail "the stand-in beside the program noted '$calls'"

# The colours of a block in the middle of the client area.
middle_colours() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$(client_geometry)"
    import -window root -crop "40x40+$((x + w / 2 - 20))+$((y + h / 2 - 20))" -depth 8 txt:- |
        tail -n +2 | awk '{print $3}' | sort -u | paste -sd,
}
shows_the_desktop() { [ "$(middle_colours)" = "#806040" ]; }

# The second run starts with the desktop as background (BKMODE=0, chosen in
# the first): with the animation stopped its client area shows the desktop
# that lay behind it, here one colour. The stand-in is only in the current
# folder: never loaded.
xsetroot -solid '#806040'
mv "$work/program/Ctl3D32.Dll" "$work/current/Ctl3D32.Dll"
start_glyphix
wait_for 10 shows_the_desktop ||
    fail "the client area shows $(middle_colours), not the desktop's #806040"
close_glyphix
[ ! -e "$work/current/ctl3d-calls.txt" ] ||
    fail "the stand-in in the current folder was loaded: $(cat "$work/current/ctl3d-calls.txt")"
echo "glyphix.exe session passed"
