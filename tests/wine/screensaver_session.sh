#!/usr/bin/env bash
# glyphix.scr under Wine as Windows starts a screensaver, on the Wine
# session's screen (wine_session.sh), with the file in the application-data
# folder:
#   /s   one topmost window over the whole screen, whose frames are
#        glyphix-render's for the same file, pixel for pixel; a key ends it,
#        and the file stays as it was;
#   /c   the settings dialog, whose OK writes its 30 keys; without any
#        argument the same dialog, whose Esc writes nothing;
#   /p   the preview in a window the test makes (preview-host), ended with
#        that window.
# Usage: screensaver_session.sh SESSION_DIR GLYPHIX.SCR PREVIEW-HOST.EXE GLYPHIX-RENDER
set -euo pipefail
saver=$2
preview_host=$3
render=$4
source "$(dirname "$0")/program_session.sh"
begin_program_session "$1" screensaver-session
cp "$saver" "$work/program/glyphix.scr"
cp "$preview_host" "$work/program/preview-host.exe"
screen=$(xdpyinfo | awk '/dimensions:/{print $2}')

# Starts the screensaver with the arguments given; sets saver_pid.
start_saver() {
    "$run" "$work/program/glyphix.scr" "$@" >"$work/saver.log" 2>&1 &
    saver_pid=$!
    pids+=($saver_pid)
}
ended() {
    wait_for 30 bash -c "! kill -0 $saver_pid 2>/dev/null" || fail "glyphix.scr $1 did not end"
    wait "$saver_pid" || fail "glyphix.scr $1 ended with $?"
}
visible_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# --- /s: a slow timer, so that every frame can be taken off the screen.
printf '[GLYPHIX]\r\nTIMER=1500\r\nSTEPRAG=25\r\nOPTIONN=3\r\nOPTIONA3=7\r\n' >"$ini"
cp "$ini" "$work/ini.before"
"$render" --ini "$ini" --size "$screen" --frames 3 --png "$work/render" >/dev/null
start_saver /s
saver_window() { [ "$(visible_named '^GLYPHIX$' | wc -l)" -eq 1 ]; }
wait_for 60 saver_window || fail "no one window of glyphix.scr /s: $(cat "$work/saver.log")"
window=$(visible_named '^GLYPHIX$')
[ "$(client_geometry)" = "$screen+0+0" ] ||
    fail "the screensaver's window $(client_geometry) does not cover the screen $screen"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the screensaver's window is not topmost: $(xprop -id "$window" _NET_WM_STATE)"
# Each frame as the screen shows it, once it has settled, against
# glyphix-render's frame of the same number: the first paint, then ticks.
take() { import -window root "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$2" null: 2>&1 || true)" = 0 ]; }
take shown
for frame in 0000 0001 0002 0003; do
    matches() {
        take shown
        same shown "$work/render/frame-$frame.png"
    }
    wait_for 10 matches || fail "frame $frame differs from glyphix-render's: $(compare -metric AE \
        "$work/shown.png" "$work/render/frame-$frame.png" null: 2>&1)"
done
xdotool mousemove 2 2 key a
ended /s
wait_for 10 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^GLYPHIX$' 2>/dev/null)\" ]" ||
    fail "the screensaver's window stayed"
cmp -s "$ini" "$work/ini.before" || fail "glyphix.scr /s changed the file: $(cat "$ini")"

# --- /c and no argument: the viewer's settings dialog, "GLYPHIXの設定" (its
# title as X's older name holds it has no Japanese, hence "GLYPHIX" and more).
dialog() { [ -n "$(visible_named '^GLYPHIX.')" ]; }
# Presses key $1 in the dialog until the screensaver has ended (a key that
# comes while the dialog is still being made may be lost).
press_in_dialog() {
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$(visible_named '^GLYPHIX.' | head -1)" key "$1" || true
        wait_for 5 bash -c "! kill -0 $saver_pid 2>/dev/null" && return 0
    done
    return 1
}
start_saver
wait_for 60 dialog || fail "no settings dialog without an argument: $(cat "$work/saver.log")"
press_in_dialog Escape || fail "Esc did not close the settings dialog"
ended "without an argument"
cmp -s "$ini" "$work/ini.before" || fail "Cancel changed the file: $(cat "$ini")"
rm -f "$ini"
start_saver /c
wait_for 60 dialog || fail "no settings dialog for /c: $(cat "$work/saver.log")"
press_in_dialog Return || fail "Enter did not close the settings dialog with OK"
ended /c
keys=$(tr -d '\r' <"$ini" | sed -n '/^\[GLYPHIX\]$/,/^\[/p' | grep = | cut -d= -f1 | tr '\n' ' ')
[ "$keys" = "OPTIONA1 OPTIONA2 OPTIONA3 OPTIONA4 OPTIONA5 OPTIONA6 OPTIONA7 OPTIONA8 OPTIONA9 \
OPTIONC1 OPTIONC2 OPTIONC3 OPTIONC4 OPTIONC5 OPTIONC6 OPTIONC7 OPTIONC8 OPTIONC9 OPTIONN OPTIONP \
STEPRAG HABA HABAJIDO SIZES SIZE SIZEY SIZEIDO COLOR COLORS TIMER " ] ||
    fail "OK did not write the 30 keys of the dialog: $keys"

# --- /p: in a window the test makes; its end ends the preview.
scr_windows_path='Z:'$(tr / '\\' <<<"$work/program/glyphix.scr")
"$run" "$work/program/preview-host.exe" "$scr_windows_path" >"$work/preview.log" 2>&1 ||
    fail "$(cat "$work/preview.log")"
echo "screensaver session passed"
