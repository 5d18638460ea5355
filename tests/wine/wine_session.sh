#!/usr/bin/env bash
# What the tests of the Windows programs share, beside scripts/wine-run.sh
# and its prefix (GLYPHIX_WINEPREFIX, of the architecture GLYPHIX_WINEARCH):
#
#     wine_session.sh screen-start DIR   an X server of its own (Xvfb on a free
#                                        display it picks itself) with openbox,
#                                        which leaves Alt+Space and Alt+F4 to
#                                        the window, as Windows does (its
#                                        system menu and close command);
#                                        leaves its number in DIR/display
#     wine_session.sh prefix DIR         the prefix made or brought up to date
#                                        on that display before any test uses
#                                        it; leaves in DIR appdata and
#                                        appdata-windows, its application-data
#                                        folder as a path here and as the
#                                        Windows programs name it. As on a
#                                        current Windows, the system folder
#                                        holds no Ctl3D32.Dll (Wine's own is
#                                        taken out of the prefix).
#     wine_session.sh stop DIR           ends the prefix's processes, then
#                                        what screen-start started
#
# Every step is bounded in time. The processes started here outlive this
# script; none of them keeps its standard streams, which belong to whoever
# runs it (a test runner waits for them to close).
set -euo pipefail

action=${1:?screen-start, prefix or stop}
dir=${2:?session folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
run="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run.sh"

# Waits up to 30 s for a file to have content.
awaitFile() {
    for _ in $(seq 300); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "wine_session: $2 did not come" >&2
    return 1
}

preparePrefix() {
    rm -f "$dir/appdata" "$dir/appdata-windows"
    export GLYPHIX_WINE_DISPLAY=":$(cat "$dir/display")"
    # The first run makes the prefix; it also names the folder.
    timeout 300 "$run" cmd /c 'echo %APPDATA%' </dev/null >"$dir/appdata.raw" 2>"$dir/prefix.log"
    tr -d '\r\n' <"$dir/appdata.raw" >"$dir/appdata-windows"
    rm -f "$dir/appdata.raw"
    timeout 60 "$run" winepath -u "$(cat "$dir/appdata-windows")" </dev/null \
        >"$dir/appdata.raw" 2>>"$dir/prefix.log"
    tr -d '\r\n' <"$dir/appdata.raw" >"$dir/appdata"
    rm -f "$dir/appdata.raw"
    awaitFile "$dir/appdata" "the prefix's application-data folder"
    rm -f "${GLYPHIX_WINEPREFIX:?}"/drive_c/windows/{system32,syswow64}/ctl3d32.dll
}

# openbox's own configuration without the window manager's bindings of the
# keys that Windows gives to the active window.
windowsKeysConfig() {
    sed -e '/<keybind key="A-space">/,/<\/keybind>/d' -e '/<keybind key="A-F4">/,/<\/keybind>/d' \
        /etc/xdg/openbox/rc.xml >"$dir/openbox-rc.xml"
}

stopScreen() {
    if [ -f "$dir/display" ]; then
        GLYPHIX_WINE_DISPLAY=":$(cat "$dir/display")" timeout 30 "$run" wineserver -k \
            </dev/null >/dev/null 2>&1 || true
    fi
    for name in openbox xvfb; do
        if [ -f "$dir/$name.pid" ]; then
            kill "$(cat "$dir/$name.pid")" 2>/dev/null || true
            rm -f "$dir/$name.pid"
        fi
    done
    rm -f "$dir/display"
}

startScreen() {
    stopScreen
    : >"$dir/display.new"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display.new" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    awaitFile "$dir/display.new" Xvfb
    tr -dc '0-9' <"$dir/display.new" >"$dir/display"
    rm -f "$dir/display.new"
    windowsKeysConfig
    DISPLAY=":$(cat "$dir/display")" openbox --sm-disable --config-file "$dir/openbox-rc.xml" \
        </dev/null >"$dir/openbox.log" 2>&1 &
    echo $! >"$dir/openbox.pid"
}

case "$action" in
prefix) preparePrefix ;;
screen-start)
    if ! startScreen; then
        stopScreen
        exit 1
    fi
    ;;
stop) stopScreen ;;
*)
    echo "wine_session: screen-start, prefix or stop, not $action" >&2
    exit 2
    ;;
esac
