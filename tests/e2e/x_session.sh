# Shared by the end-to-end sessions: an X server of their own (Xvfb on a
# display it picks itself) with openbox, a scratch folder, polling and
# pictures of a window's client area. Source it, then call start_x_session.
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

start_x_session() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "openbox did not start"
}

# Starts viewer $1 on an INI file holding $2 (in a folder of its own, as the
# bare name "glyphix.ini" finds it); sets ini, viewer and window.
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

# The left half of window $1's client area as a picture named $2.
shot_of() {
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width/{w=$2} /Height/{h=$2} END{printf "%dx%d+%d+%d", w/2, h, x, y}')
    import -window root -crop "$geometry" "$work/$2.png"
}
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
# Whether window $1's picture changes within 0.3 seconds.
changes_in() { shot_of "$1" a; sleep 0.3; shot_of "$1" b; differs a b; }
