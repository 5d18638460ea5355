#!/usr/bin/env bash
# Builds and starts GLYPHED, the shape editor, on the user's glyphix.ini
# (${XDG_CONFIG_HOME:-~/.config}/glyphix/glyphix.ini; the 52 built-in shapes
# while the file holds no shape record), on the desktop of $DISPLAY.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target glyphed
exec build/default/programs/glyphed/glyphed "$@"
