# Sourced by the end-to-end scripts: an X server of their own (Xvfb on a
# display it picks itself) with openbox, everything they start ended when
# the script ends, and a bounded wait for conditions.
#
#   start_x_session DIR [WIDTHxHEIGHTxDEPTH]   logs and the display number go to DIR
#   pids+=($!)                                  ends a process at exit
#   wait_for SECONDS COMMAND...                 polls every 0.1 s
#   fail MESSAGE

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

# The window manager runs once it has named its check window on the root
# (xprop succeeds whether or not the property is there).
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_x_session() {
    local dir=$1 screen=${2:-1024x768x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    pids+=($!)
    wait_for 20 test -s "$dir/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$dir/display")"
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 window_manager_running || fail "openbox did not start"
}
