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

# Starts viewer $1 on an INI file holding $2, in a folder of $work of its
# own where the bare name "glyphix.ini" finds it; sets ini, viewer and window.
start_viewer() {
    mkdir -p "$work/config/glyphix"
    ini="$work/config/glyphix/glyphix.ini"
    printf '%s' "$2" >"$ini"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$1" >"$work/glyphix.log" 2>&1 &
    viewer=$!
    pids+=($viewer)
    window=$(xdotool search --sync --onlyvisible --name '^GLYPHIX<Win32>$' | head -1)
    [ -n "$window" ] || fail "no viewer window"
}

# The left half of window $1's client area as the picture $work/$2.png.
shot_of() {
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width/{w=$2} /Height/{h=$2} END{printf "%dx%d+%d+%d", w/2, h, x, y}')
    import -window root -crop "$geometry" "$work/$2.png"
}
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
# Whether window $1's picture changes within 0.3 seconds.
changes_in() {
    shot_of "$1" a
    sleep 0.3
    shot_of "$1" b
    differs a b
}
