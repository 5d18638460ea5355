#!/usr/bin/env bash
# The whole program's CPU time over 10 s under Xvfb and openbox, with the
# timer stopped and with the default scene running (55 ms), and the time from
# the start to the first painted client area. Usage: program_cpu.sh GLYPHIX
set -euo pipefail
glyphix=$1
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; do sleep 0.1; done
xsetroot -solid '#808080'
mkdir -p "$work/config/glyphix"
start=$(date +%s%N)
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$glyphix" >/dev/null 2>&1 &
viewer=$!
pids+=($viewer)
window=$(xdotool search --sync --onlyvisible --name '^GLYPHIX<Win32>$' | head -1)
# The first paint fills the client area black (the default background).
until [ "$(import -window root -crop 1x1+100+100 -depth 8 txt:- | grep -c '#000000')" = 1 ]; do
    sleep 0.005
done
echo "start-up to first paint: $(( ($(date +%s%N) - start) / 1000000 )) ms (polling included)"
ticks() { awk '{print $14 + $15}' "/proc/$viewer/stat"; }
hz=$(getconf CLK_TCK)
measure() {
    local before after
    before=$(ticks); sleep 10; after=$(ticks)
    echo "$1: $(echo "scale=2; 100 * ($after - $before) / $hz / 10" | bc) % of a core"
}
measure "timer stopped"
xdotool mousemove --window "$window" 300 200 click 3
sleep 1
xdotool key i
sleep 1
measure "default scene running"
