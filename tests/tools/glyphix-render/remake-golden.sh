#!/usr/bin/env bash
# Remakes the golden files of every scene in golden/ with glyphix-render:
# the trace, the PNG frames and, where a scene's args ask for it, the GIF.
# Look at the new pictures before committing them.
#   tests/tools/glyphix-render/remake-golden.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$(cd "${1:-$root/build/default}" && pwd)"
cmake --build "$build" --target glyphix-render
tool="$build/tools/glyphix-render/glyphix-render"
for scene in "$here"/golden/*/; do
    scene="${scene%/}"
    rm -f "$scene"/frame-*.png "$scene"/trace.txt "$scene"/anim.gif
    read -r -a args <"$scene/args"
    (cd "$scene" && "$tool" --ini scene.ini "${args[@]}" --png . --trace trace.txt)
    echo "remade $(basename "$scene"): $(ls "$scene" | tr '\n' ' ')"
done
