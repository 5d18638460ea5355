#!/usr/bin/env bash
# Remakes docs/editor.png: GLYPHED on an X server of its own (Xvfb with
# openbox), on the built-in shapes with the sample Smp8 chosen (three outer
# figures, each with a window), captured with its frame.
# Usage: scripts/make-editor-shot.sh [GLYPHED_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
glyphed=$(realpath "${1:-build/default/editor/glyphed}")
out=$(realpath docs)/editor.png
source tests/e2e/x_session.sh
source tests/e2e/glyphed_session.sh
begin_x_session 1280x800x24

# The caption names the file as a user sees it: ~/.config/glyphix/glyphix.ini.
HOME=$work XDG_RUNTIME_DIR=$work "$glyphed" >"$work/glyphed.log" 2>&1 &
pids+=($!)
await_main_window
click client 448 45 # the shape list
xdotool key Home $(printf 'Down %.0s' {1..45}) Return # record 46, Smp8
client 150 150
sleep 1
import -frame -window "$window" "$out"
echo "wrote $out"
