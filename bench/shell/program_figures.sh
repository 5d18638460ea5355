#!/usr/bin/env bash
# The viewer's figures as a program, on an X server of its own (Xvfb with
# openbox): per tick of the default scene, frameTick alone against frameTick
# with its box put on screen (bench_present); the start-up to the first
# painted client area against a Qt window of the same kind (bench_startup);
# and the whole program's CPU time over 10 s with the timer stopped and with
# the default scene running (55 ms), every thread's run time counted to the
# nanosecond (what getrusage adds up).
# Usage: program_figures.sh [BUILD_FOLDER] (build/default by default)
set -euo pipefail
build=${1:-build/default}
glyphix=$build/programs/glyphix/glyphix
source "$(dirname "$0")/../../tests/e2e/x_session.sh"
source "$(dirname "$0")/process_cpu.sh"
begin_x_session
xsetroot -solid '#808080'
export XDG_RUNTIME_DIR="$work"
XDG_CONFIG_HOME="$work/config" "$build/bench/shell/bench_present" 2>/dev/null | grep '^BM_'
"$build/bench/shell/bench_startup" "$glyphix" 2>/dev/null | grep '^BM_'

start_viewer "$glyphix" ""
sleep 1
measure() {
    local before after
    before=$(cpu_ns "$viewer"); sleep 10; after=$(cpu_ns "$viewer")
    awk -v ns=$((after - before)) -v what="$1" \
        'BEGIN {printf "%s: %.3f %% of a core\n", what, ns / 1e8}'
}
measure "whole program, timer stopped"
open_system_menu 300 200
xdotool key i # 描画開始(&I)
sleep 1
measure "whole program, default scene running"
