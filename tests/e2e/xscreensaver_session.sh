#!/usr/bin/env bash
# GLYPHIX as the desktop's screensaver: Debian's xscreensaver, on an X server
# of its own, with a ~/.xscreensaver that names glyphix-hack alone and lets
# hacks show the desktop. `xscreensaver-command -activate` starts the hack,
# whose characters turn over the whole screen, in front of the desktop as it
# was (an orange root window); `-deactivate` ends the hack's process.
# xscreensaver runs no hack as root: run by root, as the test command is,
# xscreensaver and the hack run as nobody, with a home of their own in the
# test's folder.
# Usage: xscreensaver_session.sh GLYPHIX_HACK
set -euo pipefail
hack=$1
source "$(dirname "$0")/x_session.sh"
begin_x_session 640x480x24
chmod 755 "$work"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
home="$work/home"
mkdir -p "$home/config/glyphix"
# The user's own copy of the hack, where the user can reach it.
install -m 755 "$hack" "$home/glyphix-hack"
printf '[GLYPHIX]\r\nBKMODE=0\r\nOPTIONN=3\r\nOPTIONA3=7\r\nSIZE=20\r\nSIZEY=20\r\n' \
    >"$home/config/glyphix/glyphix.ini"
cat >"$home/.xscreensaver" <<EOF
mode:		one
selected:	0
timeout:	0:30:00
cycle:		0:00:00
lock:		False
fade:		False
unfade:		False
splash:		False
grabDesktopImages:	True
programs:	$home/glyphix-hack --root
EOF
[ ${#as_user[@]} -eq 0 ] || chown -R nobody:nogroup "$home"
as_nobody() {
    "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" "$@"
}

xsetroot -solid '#ff8000'
# In a process group of its own, so that its end takes its helpers along.
setsid "${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" xscreensaver -no-splash >"$work/xscreensaver.log" 2>&1 &
saver=$!
trap 'kill -TERM -- -$saver 2>/dev/null || true; end_session; rm -rf "$work"' EXIT
wait_for 20 as_nobody xscreensaver-command -version >/dev/null 2>&1 ||
    fail "xscreensaver did not start: $(cat "$work/xscreensaver.log")"

hack_pid() { pgrep -u "$(stat -c %u "$home")" -f "^$home/glyphix-hack" | head -1; }
running() { [ -n "$(hack_pid)" ]; }
as_nobody xscreensaver-command -activate >/dev/null
wait_for 20 running || fail "xscreensaver started no glyphix-hack: $(cat "$work/xscreensaver.log")"

wait_for 20 screen_changes || fail "the screensaver shows no animation"
# The characters across the middle of the screen, the desktop as it was in
# the corners.
box=$(convert "$work/b.png" -fuzz 2% -bordercolor '#ff8000' -border 1 -trim \
    -format '%w %h %X %Y' info:)
read -r w h x y <<<"${box//+/}"
[ "$w" -gt 320 ] && [ "$h" -gt 100 ] && [ $((x + w / 2)) -gt 220 ] && [ $((x + w / 2)) -lt 420 ] ||
    fail "the characters do not fill the middle of the screen: ${w}x$h at $x,$y"
for corner in "1 1" "638 1" "1 478" "638 478"; do
    [ "$(screen_pixel b $corner)" = ff8000 ] ||
        fail "the desktop does not show at $corner: $(screen_pixel b $corner)"
done
# GLYPHIX_SHOT names a file for the picture (the README's).
[ -z "${GLYPHIX_SHOT:-}" ] || cp "$work/b.png" "$GLYPHIX_SHOT"

pid=$(hack_pid)
as_nobody xscreensaver-command -deactivate >/dev/null
wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || fail "-deactivate did not end glyphix-hack"
! grep -q 'glyphix-hack:' "$work/xscreensaver.log" ||
    fail "the hack was not quiet: $(cat "$work/xscreensaver.log")"
echo "xscreensaver session passed"
