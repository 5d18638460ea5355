#!/usr/bin/env bash
# glyphix-hack as xscreensaver and the screen lockers start a hack, on an X
# server of its own: in the window named by XSCREENSAVER_WINDOW (a window
# this test makes as xscreensaver makes it, x-test-window), it draws from the
# first frame over the desktop picture left on that window (where the user's
# ~/.xscreensaver lets hacks show the desktop; black where it does not), lays
# the row out again when the window grows, and ends at once and quietly on
# SIGTERM and when the window is destroyed; with -root it draws on the root
# window. It never writes its INI file, nor anything beside it.
# Usage: hack_session.sh GLYPHIX_HACK X_TEST_WINDOW
set -euo pipefail
hack=$1
test_window=$2
source "$(dirname "$0")/x_session.sh"
begin_x_session 800x600x24

mkdir -p "$work/config/glyphix" "$work/home"
ini="$work/config/glyphix/glyphix.ini"
# The desktop behind the row, the row turning in place by 20 degrees a tick.
printf '[GLYPHIX]\r\nBKMODE=0\r\nSTEPRAG=20\r\nOPTIONN=3\r\nOPTIONA3=7\r\n' >"$ini"
cp "$ini" "$work/ini.before"

# start_hack [VARIABLE=VALUE...] [-- ARGUMENT...]: the hack with that
# environment and those arguments; sets hack_pid.
start_hack() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    env -u XSCREENSAVER_WINDOW HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work" "${environment[@]}" "$hack" "$@" >"$work/hack.out" \
        2>"$work/hack.err" &
    hack_pid=$!
    pids+=($hack_pid)
}

# Ends with the hack's end within $1 seconds, which must be 0 and quiet.
ended_quietly() {
    wait_for "$1" bash -c "! kill -0 $hack_pid 2>/dev/null" || fail "glyphix-hack did not end"
    local status=0
    wait "$hack_pid" || status=$?
    [ "$status" -eq 0 ] || fail "glyphix-hack ended with $status: $(cat "$work/hack.err")"
    [ ! -s "$work/hack.err" ] || fail "glyphix-hack was not quiet: $(cat "$work/hack.err")"
}

# A test window: sets window (its id) and feeds commands through fd 7.
make_window() {
    rm -f "$work/window.in" "$work/window.id"
    mkfifo "$work/window.in"
    "$test_window" "$@" <"$work/window.in" >"$work/window.id" &
    pids+=($!)
    exec 7>"$work/window.in"
    wait_for 10 test -s "$work/window.id" || fail "no test window"
    window=$(head -1 "$work/window.id")
}

# The box of what differs from the black of $1.png, as WxH+X+Y.
drawn_box() { convert "$work/$1.png" -fuzz 1% -trim -format '%wx%h%X%Y' info: 2>/dev/null; }

# --- XSCREENSAVER_WINDOW with a desktop picture the user lets hacks show.
printf 'grabDesktopImages:\tTrue\n' >"$work/home/.xscreensaver"
make_window 100 50 400 300 --desktop-picture
start_hack XSCREENSAVER_WINDOW="$window"
wait_for 10 screen_changes || fail "the hack's window shows no animation"
screen_shot given
# The picture's four quarters at the window's corners, the screen around the
# window untouched (black).
for point in "102 52 204080" "497 52 806020" "102 347 208040" "497 347 702070" \
    "98 48 000000" "502 352 000000"; do
    read -r x y colour <<<"$point"
    [ "$(screen_pixel given "$x" "$y")" = "$colour" ] ||
        fail "pixel ($x, $y) is $(screen_pixel given "$x" "$y"), not $colour"
done
kill -TERM "$hack_pid"
ended_quietly 2
exec 7>&-

# --- The same window where the user keeps the desktop out of sight: black;
# the row laid out again in the middle of the grown window; the window's
# destruction ends the hack.
printf 'grabDesktopImages:\tFalse\n' >"$work/home/.xscreensaver"
make_window 0 0 400 300 --desktop-picture
start_hack XSCREENSAVER_WINDOW="$window"
wait_for 10 screen_changes || fail "the hack's window shows no animation"
screen_shot small
[ "$(screen_pixel small 2 2)" = 000000 ] || fail "the desktop shows though the user keeps it hidden"
echo "size 800 600" >&7
centred() {
    screen_shot grown
    local box w h x y
    box=$(drawn_box grown)
    IFS='x+' read -r w h x y <<<"$box"
    # The turning row's middle near the grown window's, far from the small
    # one's (200, 150); it reaches beyond the small window's 400 x 300.
    [ $((x + w / 2 - 400)) -ge -40 ] && [ $((x + w / 2 - 400)) -le 40 ] &&
        [ $((y + h / 2 - 300)) -ge -40 ] && [ $((y + h / 2 - 300)) -le 40 ] && [ $((x + w)) -gt 400 ]
}
wait_for 10 centred || fail "the row is not laid out in the grown window: $(drawn_box grown)"
echo destroy >&7
ended_quietly 2
exec 7>&-

# --- -root: on the root window itself, over the screen as it was (black
# here); SIGTERM ends it.
start_hack -- -root
wait_for 10 screen_changes || fail "the root window shows no animation"
kill -TERM "$hack_pid"
ended_quietly 2

# Neither run wrote the file, nor left anything beside it.
cmp -s "$ini" "$work/ini.before" || fail "the hack changed its INI file"
[ "$(ls -A "$work/config/glyphix")" = glyphix.ini ] ||
    fail "the hack left files beside its INI: $(ls -A "$work/config/glyphix")"
echo "hack session passed"
