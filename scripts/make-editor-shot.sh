#!/usr/bin/env bash
# Remakes docs/editor.png and docs/editor-font.png: GLYPHED on an X server
# of its own (Xvfb with openbox), on the built-in shapes with the sample
# Smp8 chosen (three outer figures, each with a window), and its window
# フォントから作成 with 国 of IPA P Gothic, each captured with its frame.
# Usage: scripts/make-editor-shot.sh [GLYPHED_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
glyphed=$(realpath "${1:-build/default/programs/glyphed/glyphed}")
docs=$(realpath docs)
source tests/e2e/x_session.sh
source tests/e2e/glyphed_session.sh
begin_x_session 1280x800x24
glyph_keys U56FD

# The caption names the file as a user sees it: ~/.config/glyphix/glyphix.ini.
HOME=$work XDG_RUNTIME_DIR=$work "$glyphed" >"$work/glyphed.log" 2>&1 &
pids+=($!)
await_main_window
click client 448 45 # the shape list
xdotool key Home $(printf 'Down %.0s' {1..45}) Return # record 46, Smp8
client 150 150
sleep 1
import -frame -window "$window" "$docs/editor.png"
echo "wrote $docs/editor.png"

click client 680 301 # フォントから作成
wait_active フォントから作成
xdotool key U56FD
sleep 1.5
import -frame -window "$(window_named フォントから作成)" "$docs/editor-font.png"
echo "wrote $docs/editor-font.png"
