#!/usr/bin/env bash
# The viewer as a whole program under Xvfb and openbox: the start-up to the
# first painted client area (bench_startup, against a Qt window of the same
# kind), then its CPU time over 10 s with the timer stopped and with the
# default scene running (55 ms), all of its threads counted to the
# nanosecond (the kernel's run time of each thread, what getrusage adds up).
# Usage: program_cpu.sh GLYPHIX BENCH_STARTUP
set -euo pipefail
glyphix=$1
bench_startup=$2
source "$(dirname "$0")/../../tests/e2e/x_session.sh"
start_x_session 1024x768x24
xsetroot -solid '#808080'
XDG_RUNTIME_DIR="$work" "$bench_startup" "$glyphix" 2>/dev/null | grep '^BM_'

start_viewer "$glyphix"
sleep 1
cpu_ns() { awk '{ns += $1} END {printf "%d", ns}' /proc/"$viewer"/task/*/schedstat; }
measure() {
    local before after
    before=$(cpu_ns); sleep 10; after=$(cpu_ns)
    awk -v ns=$((after - before)) -v what="$1" 'BEGIN {printf "%s: %.3f %% of a core\n", what, ns / 1e8}'
}
measure "timer stopped"
xdotool mousemove --window "$window" 300 200 click 3
sleep 1
xdotool key i # 描画開始(&I)
sleep 1
measure "default scene running"
