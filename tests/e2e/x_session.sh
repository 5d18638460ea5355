# Sourced by the scripts that run the real programs: an X server of its own
# (Xvfb, never a fixed display number) with the openbox window manager, a
# scratch folder $work with a config folder for glyphix.ini, and helpers.
# The caller sets `set -euo pipefail`; everything started is ended at exit.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition (a command) for at most $1 seconds.
wait_for() {
    local seconds=$1; shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# start_x_session WxHxDEPTH [Xvfb options]: the X server and the window
# manager, DISPLAY set.
start_x_session() {
    local screen=$1; shift
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$work/display" \
        2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
    # Openbox runs its start-up command once it manages windows; a window
    # mapped before that (its first properties are set earlier) is lost.
    openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 test -e "$work/wm-ready" || fail "openbox did not start"
    mkdir -p "$work/config/glyphix"
    ini="$work/config/glyphix/glyphix.ini"
}

# start_viewer GLYPHIX: the viewer on $ini; $viewer is its process, $window
# its main window once shown.
start_viewer() {
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$1" >"$work/glyphix.log" 2>&1 &
    viewer=$!
    pids+=($viewer)
    window=$(xdotool search --sync --onlyvisible --name '^GLYPHIX<Win32>$' | head -1)
    [ -n "$window" ] || fail "no viewer window"
}

# The client area's place on the screen, as ImageMagick's geometry WxH+X+Y.
client_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width/{w=$2} /Height/{h=$2} END{printf "%dx%d+%d+%d", w, h, x, y}'
}
