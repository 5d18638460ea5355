#!/usr/bin/env bash
# Builds the viewer and shows what it does. Until the viewer's own window
# exists, this renders its start with glyphix-render into an animated GIF:
# the settings and shapes of the user's glyphix.ini
# (${XDG_CONFIG_HOME:-~/.config}/glyphix/glyphix.ini; the defaults and the
# built-in shapes without one), 40 ticks, which at the default step of 9
# degrees are one whole turn, so the loop has no jump.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target glyphix-render
out="$PWD/build/default/glyphix-start.gif"
build/default/tools/glyphix-render/glyphix-render --frames 40 --gif "$out"
echo "the viewer's start is in $out"
