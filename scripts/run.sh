#!/usr/bin/env bash
# Builds the viewer and starts it on the user's display, with the settings
# and shapes of the user's glyphix.ini
# (${XDG_CONFIG_HOME:-~/.config}/glyphix/glyphix.ini; the defaults and the
# built-in shapes without one). The animation starts from the system menu:
# right click in the window, the Menu key or Shift+F10, then 描画開始.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target glyphix
exec build/default/programs/glyphix/glyphix
