#!/usr/bin/env bash
# The settings dialog as its user drives it, on an X server of its own with
# a small window manager: start glyphix spinning by 0 degrees a tick (a still
# picture), open the settings from the system menu, give the rotation step 4
# with the keyboard (the running animation picks it up behind the dialog at
# once), press OK with Enter; open the dialog again, blank the first list for
# the message box (the animation runs on behind it), close it and cancel the
# dialog; open a second dialog from the main window while the first is open
# and close both with Esc; close the viewer and check what the INI file
# holds. The dialog and the message box have a dialog's frame; the dialog,
# which has no owner, goes behind the main window when that is clicked.
# Usage: settings_session.sh GLYPHIX_BINARY
set -euo pipefail
glyphix=$1
source "$(dirname "$0")/x_session.sh"
begin_x_session

# The window lies clear of the dialog, which opens at the screen's top left.
start_viewer "$glyphix" $'[GLYPHIX]\r\nSCREEN_L=620\r\nSCREEN_T=420\r\nSCREEN_W=380\r\nSCREEN_H=300\r\nSTEPRAG=0\r\nOPTIONP=1\r\n'
boxName='^GLYPHIX$'

# Gives window $1 the keyboard focus, which the window manager gives a new
# window of its own accord on an idle machine.
focus_on() {
    wait_for 5 bash -c "[ \$(xdotool getwindowfocus) = $1 ]" || xdotool windowactivate --sync "$1"
}

# Waits for the dialog and gives it the keyboard.
open_settings() {
    # "設定(&S)" shares its mnemonic with the window's size entry: the second S.
    system_menu s s Return
    wait_for 20 present "$dialogName" || fail "the settings dialog did not open"
    dialog=$(shown "$dialogName")
    focus_on "$dialog"
}
still() { ! changes; }

system_menu i # 描画開始(&I): running, but a step of 0 keeps the picture still
wait_for 10 still || fail "the picture moves with a rotation step of 0"

# The dialog has no owner: a window of its own, which a click on the main
# window puts behind it; its frame is a dialog's with a close box alone
# (Motif functions move and close, decorations border, title and menu).
dialog_frame() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
        fail "$2 is not of the dialog type: $(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
    xprop -id "$1" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x24, 0x1a,' ||
        fail "$2 asks for other buttons than the close box: $(xprop -id "$1" _MOTIF_WM_HINTS)"
}
# Whether window $1 lies above window $2 (the window manager's stacking).
above() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local a b i=0
    for w in $stacking; do
        [ $((w)) = $(($1)) ] && a=$i
        [ $((w)) = $(($2)) ] && b=$i
        i=$((i + 1))
    done
    [ -n "${a:-}" ] && [ -n "${b:-}" ] && [ "$a" -gt "$b" ]
}

open_settings
dialog_frame "$dialog" "the settings dialog"
! xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q 'window id' ||
    fail "the dialog is transient for $(xprop -id "$dialog" WM_TRANSIENT_FOR)"
xdotool mousemove --window "$window" 100 100 click 1
wait_for 10 above "$window" "$dialog" || fail "a click on the main window left it behind the dialog"
focus_on "$dialog"
# From list 1, twelve tab stops on: the rotation bar; four steps to the right.
for _ in $(seq 12); do xdotool key Tab; done
xdotool key Right Right Right Right
wait_for 10 changes || fail "the animation behind the dialog did not take the new step"
xdotool key Return # OK, the default button
wait_for 20 gone "$dialogName" || fail "OK did not close the dialog"
[ "$(ini_value STEPRAG)" = 4 ] || fail "STEPRAG is '$(ini_value STEPRAG)' after OK"
wait_for 10 changes || fail "the animation stopped after OK"

open_settings
xdotool key Home # the blank entry in list 1
wait_for 20 present "$boxName" || fail "no message box for a blank first slot"
wait_for 10 changes || fail "the animation stopped behind the message box"
box=$(shown "$boxName")
dialog_frame "$box" "the message box"
focus_on "$box"
xdotool key Return
wait_for 20 gone "$boxName" || fail "the message box did not close"
focus_on "$dialog"
xdotool key Escape # Cancel
wait_for 20 gone "$dialogName" || fail "Esc did not close the dialog"

# 設定 again from the main window while the dialog is open: a second dialog
# in the first one's loop. Esc closes it, and the keyboard is the first
# one's again: Esc closes that too.
open_settings
outer=$dialog
system_menu s s Return
dialogs_shown() { [ "$(xdotool search --onlyvisible --name "$dialogName" 2>/dev/null | wc -l)" = "$1" ]; }
keyboard_on() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
wait_for 20 dialogs_shown 2 || fail "the second dialog did not open"
inner=$(xdotool search --onlyvisible --name "$dialogName" | grep -vx "$outer" | head -1)
focus_on "$inner"
xdotool key Escape
wait_for 20 dialogs_shown 1 || fail "Esc did not close the second dialog"
wait_for 10 keyboard_on "$outer" || fail "the keyboard did not come back to the first dialog"
xdotool key Escape
wait_for 20 gone "$dialogName" || fail "Esc in the first dialog after the second was lost"

xdotool windowactivate --sync "$window" key alt+F4
wait_for 20 bash -c "! kill -0 $viewer 2>/dev/null" || fail "the viewer did not end on Alt+F4"
wait "$viewer" || fail "the viewer ended with $?"

# OK wrote the 30 dialog keys; Cancel nothing; the run-time keys at the end.
for key in OPTIONA1 OPTIONA9 OPTIONC1 OPTIONC9 OPTIONN OPTIONP STEPRAG HABA HABAJIDO SIZES SIZE \
    SIZEY SIZEIDO COLOR COLORS TIMER VIEW SCREEN_L; do
    [ -n "$(ini_value $key)" ] || fail "$key is missing"
done
[ "$(ini_value STEPRAG)" = 4 ] || fail "STEPRAG is '$(ini_value STEPRAG)'"
[ "$(ini_value OPTIONA1)" = 22 ] || fail "OPTIONA1 is '$(ini_value OPTIONA1)': Cancel wrote"
[ "$(ini_value OPTIONP)" = 1 ] || fail "OPTIONP is '$(ini_value OPTIONP)'"
[ "$(ini_value SCREEN_L)" = 620 ] || fail "SCREEN_L is '$(ini_value SCREEN_L)'"
echo "settings session passed"
