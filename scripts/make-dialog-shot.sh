#!/usr/bin/env bash
# Remakes docs/settings-dialog.png: the viewer's settings dialog on an X
# server of its own (Xvfb with openbox), opened from the system menu on the
# default settings and captured with its frame.
# Usage: scripts/make-dialog-shot.sh [GLYPHIX_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
glyphix=$(realpath "${1:-build/default/programs/glyphix/glyphix}")
out=$(realpath docs)/settings-dialog.png
source tests/e2e/x_session.sh
begin_x_session

start_viewer "$glyphix" $'[GLYPHIX]\r\nSCREEN_L=620\r\nSCREEN_T=420\r\nSCREEN_W=380\r\nSCREEN_H=300\r\n'
open_system_menu 100 100
xdotool key s s Return # 設定(&S), after the size entry's S
dialog=$(xdotool search --sync --onlyvisible --name '^GLYPHIXの設定$' | head -1)
sleep 1
import -frame -window "$dialog" "$out"
echo "wrote $out"
