#!/usr/bin/env bash
# Builds the viewer and starts it. Until the viewer's own window exists, this
# renders the default start with glyphix-render into an animated GIF.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target glyphix-render
out="$PWD/build/default/glyphix-default.gif"
build/default/tools/glyphix-render --gif "$out"
echo "the default start is in $out"
