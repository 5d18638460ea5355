#!/usr/bin/env bash
# The screen and the Wine prefix that the tests of the Windows programs share:
#
#     wine_session.sh start DIR    an X server of its own (Xvfb on a free display
#                                  that it picks itself), openbox on it, the
#                                  prefix DIR/prefix made on first use and its
#                                  wineserver kept running
#     wine_session.sh stop DIR     ends what start started
#
# start leaves in DIR: display (the display number), appdata and
# appdata-windows (the prefix's application-data folder as a path of this
# system and as the Windows programs name it) and the processes' ids.
# The tests run wine with DISPLAY=:$(cat DIR/display), WINEPREFIX=DIR/prefix
# and WINEDEBUG=-all. Every step is bounded in time.
set -euo pipefail

action=${1:?start or stop}
dir=${2:?session folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all
# No prompt to install Wine's .NET and HTML engines, which a test cannot answer.
export WINEDLLOVERRIDES="mscoree,mshtml="

stopSession() {
    if [ -f "$dir/display" ]; then
        DISPLAY=":$(cat "$dir/display")" timeout 30 wineserver -k </dev/null >/dev/null 2>&1 || true
    fi
    for name in openbox xvfb; do
        if [ -f "$dir/$name.pid" ]; then
            kill "$(cat "$dir/$name.pid")" 2>/dev/null || true
            rm -f "$dir/$name.pid"
        fi
    done
    rm -f "$dir/display" "$dir/appdata" "$dir/appdata-windows"
}

# Waits up to 30 s for a file to have content.
awaitFile() {
    for _ in $(seq 300); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "wine_session: $2 did not start" >&2
    return 1
}

# The processes started here outlive this script; none of them keeps its
# standard streams, which belong to whoever runs the script (a test runner
# waits for them to close).
startSession() {
    stopSession
    : >"$dir/display.new"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display.new" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    awaitFile "$dir/display.new" Xvfb
    tr -dc '0-9' <"$dir/display.new" >"$dir/display"
    rm -f "$dir/display.new"
    export DISPLAY=":$(cat "$dir/display")"
    openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
    echo $! >"$dir/openbox.pid"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "wine_session: making the prefix $WINEPREFIX (once)"
        timeout 300 wineboot -i </dev/null >"$dir/wineboot.log" 2>&1
    fi
    timeout 30 wineserver -p </dev/null >>"$dir/wineboot.log" 2>&1
    timeout 120 wine cmd /c 'echo %APPDATA%' </dev/null >"$dir/appdata.raw" 2>>"$dir/wineboot.log"
    tr -d '\r\n' <"$dir/appdata.raw" >"$dir/appdata-windows"
    rm -f "$dir/appdata.raw"
    timeout 30 winepath -u "$(cat "$dir/appdata-windows")" </dev/null >"$dir/appdata" \
        2>>"$dir/wineboot.log"
    awaitFile "$dir/appdata" "the prefix's application-data folder"
}

case "$action" in
start)
    if ! startSession; then
        stopSession
        exit 1
    fi
    ;;
stop) stopSession ;;
*)
    echo "wine_session: start or stop, not $action" >&2
    exit 2
    ;;
esac
