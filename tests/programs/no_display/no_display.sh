#!/usr/bin/env bash
# Where no window system answers (no DISPLAY, as on a text console or over
# ssh without X forwarding; a display with no X server behind it) each
# program says so in one line of its own on standard error and exits with 1,
# before Qt, which would end it with SIGABRT and advise a reinstall.
# Usage: no_display.sh PROGRAM...
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number with no X server: neither its lock file nor its socket.
free=64000
while [ -e "/tmp/.X$free-lock" ] || [ -e "/tmp/.X11-unix/X$free" ]; do
    free=$((free + 1))
done

# expect PROGRAM LINE [VARIABLE=VALUE...]: the program in an environment
# without a window system (but for the variables given) ends with 1 and
# prints LINE alone.
expect() {
    local program=$1 line=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" "$@" "$program" >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -eq 1 ] || fail "$(basename "$program") $*: exit status $status, not 1: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "$line" ] ||
        fail "$(basename "$program") $*: said '$(cat "$work/err")', not '$line'"
    [ ! -s "$work/out" ] || fail "$(basename "$program") $*: printed '$(cat "$work/out")'"
}

for program in "$@"; do
    name=$(basename "$program")
    expect "$program" "$name: cannot open the display: DISPLAY is not set"
    expect "$program" "$name: cannot open the display \":$free\": no X server answers there, or it refuses the connection" \
        DISPLAY=":$free"
done
# Nothing was written where the file would be.
[ -z "$(ls -A "$work" | grep -v -e '^out$' -e '^err$')" ] || fail "files were left: $(ls -A "$work")"
echo "programs without a display passed"
