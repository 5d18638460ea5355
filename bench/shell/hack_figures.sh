#!/usr/bin/env bash
# The screensaver hack's figures against the windowed viewer's, side by side
# in one run on an X server of its own (Xvfb 1920x1080 with openbox), both at
# the default interval (55 ms) on the same file of nine slots: the whole
# program's CPU time per frame, every thread's run time counted to the
# nanosecond, the viewer in a window over the whole screen, the hack in a
# window over the whole screen made as xscreensaver makes it
# (x-test-window), each measured twice, in turns, over SECONDS; then the
# hack's resident memory every 15 s over MINUTES.
# Usage: hack_figures.sh [BUILD_FOLDER [SECONDS [MINUTES]]]
#        (build/default, 20 s and 3 minutes by default)
set -euo pipefail
build=${1:-build/default}
seconds=${2:-20}
minutes=${3:-3}
glyphix=$build/programs/glyphix/glyphix
hack=$build/programs/glyphix-hack/glyphix-hack
test_window=$build/tests/e2e/x_test_window/x-test-window
source "$(dirname "$0")/../../tests/e2e/x_session.sh"
source "$(dirname "$0")/process_cpu.sh"
begin_x_session 1920x1080x24
export XDG_RUNTIME_DIR="$work"
nine=$'[GLYPHIX]\r\nSCREEN_L=0\r\nSCREEN_T=0\r\nSCREEN_W=1920\r\nSCREEN_H=1080\r\nOPTIONN=9\r\n'
for slot in 1 2 3 4 5 6 7 8 9; do
    nine+="OPTIONA$slot=$((slot * 5))"$'\r\n'
done
frame_ms=55

# CPU time per frame of process $1 over $seconds, in microseconds.
per_frame() {
    local before after
    before=$(cpu_ns "$1")
    sleep "$seconds"
    after=$(cpu_ns "$1")
    awk -v ns=$((after - before)) -v s="$seconds" -v ms=$frame_ms \
        'BEGIN {printf "%.0f", ns / 1000 / (s * 1000 / ms)}'
}
stop() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The viewer, started from its system menu.
run_viewer() {
    start_viewer "$glyphix" "$nine"
    sleep 1
    open_system_menu 300 200
    xdotool key i # 描画開始(&I)
    wait_for 10 menu_closed || fail "the system menu did not close"
    sleep 1
    viewer_figures+=("$(per_frame "$viewer")")
    stop "$viewer"
}

# The hack in a window over the whole screen, as xscreensaver gives one.
run_hack() {
    exec 7> >("$test_window" 0 0 1920 1080 >"$work/window.id")
    wait_for 10 test -s "$work/window.id" || fail "no test window"
    XSCREENSAVER_WINDOW=$(head -1 "$work/window.id") XDG_CONFIG_HOME="$work/config" "$hack" &
    hack_pid=$!
    pids+=($hack_pid)
    sleep 2
    "$@"
    stop "$hack_pid"
    exec 7>&-
    rm -f "$work/window.id"
}
hack_cpu() { hack_figures+=("$(per_frame "$hack_pid")"); }
rss_kib() { awk '/^VmRSS:/ {print $2}' /proc/"$hack_pid"/status; }
hack_memory() {
    local samples=() i
    for ((i = 0; i <= minutes * 4; ++i)); do
        samples+=("$(rss_kib)")
        [ "$i" -lt $((minutes * 4)) ] && sleep 15
    done
    echo "glyphix-hack resident memory every 15 s over $minutes min (KiB): ${samples[*]}"
}

viewer_figures=()
hack_figures=()
mkdir -p "$work/config/glyphix"
printf '%s' "$nine" >"$work/config/glyphix/glyphix.ini"
run_viewer
run_hack hack_cpu
run_viewer
run_hack hack_cpu
echo "CPU per frame, nine slots at 55 ms over 1920x1080, ${seconds} s each (microseconds):"
echo "  glyphix (windowed viewer): ${viewer_figures[*]}"
echo "  glyphix-hack:              ${hack_figures[*]}"
awk -v v="${viewer_figures[*]}" -v h="${hack_figures[*]}" 'BEGIN {
    n = split(v, vs, " "); split(h, hs, " ")
    for (i = 1; i <= n; ++i) { vt += vs[i]; ht += hs[i] }
    printf "  hack / viewer: %.2f\n", ht / vt
}'
printf '%s' "$nine" >"$work/config/glyphix/glyphix.ini"
run_hack hack_memory
