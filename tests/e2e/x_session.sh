# Sourced by the end-to-end scripts and the program's figures: an X server of
# their own (Xvfb on a display it picks itself) with openbox, everything they
# start ended when the script ends, a bounded wait for conditions, and the
# viewer started on an INI file of its own.
#
#   start_x_session DIR [WIDTHxHEIGHTxDEPTH [Xvfb option...]]
#                                   logs and the display number go to DIR
#   pids+=($!)                      ends a process at exit
#   wait_for SECONDS COMMAND...     polls every 0.1 s
#   fail MESSAGE
#   start_viewer DIR GLYPHIX        glyphix on DIR/config/glyphix/glyphix.ini:
#                                   $viewer its process, $window its main window
#   client_geometry                 $window's client area as WxH+X+Y

pids=()
end_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a condition (a command) for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

start_x_session() {
    local dir=$1 screen=${2:-1024x768x24}
    shift $(($# < 2 ? $# : 2))
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp "$@" 3>"$dir/display" \
        2>"$dir/xvfb.log" &
    pids+=($!)
    wait_for 20 test -s "$dir/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$dir/display")"
    # Openbox runs its start-up command once it manages windows; a window
    # mapped before that (its first root properties come earlier) is lost.
    rm -f "$dir/openbox-ready"
    openbox --sm-disable --startup "touch $dir/openbox-ready" >"$dir/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 test -e "$dir/openbox-ready" || fail "openbox did not start"
}

start_viewer() {
    XDG_CONFIG_HOME="$1/config" XDG_RUNTIME_DIR="$1" "$2" >"$1/glyphix.log" 2>&1 &
    viewer=$!
    pids+=($viewer)
    window=$(xdotool search --sync --onlyvisible --name '^GLYPHIX<Win32>$' | head -1)
    [ -n "$window" ] || fail "no viewer window"
}

client_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width/{w=$2} /Height/{h=$2} END{printf "%dx%d+%d+%d", w, h, x, y}'
}
