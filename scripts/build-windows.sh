#!/usr/bin/env bash
# Builds the Windows programs with MinGW-w64 (the preset windows: 32-bit) and
# leaves in build/:
#   glyphix.exe            the viewer
#   glyphix.scr            the same viewer as the screensaver
#   glyphed.exe            the shape editor GLYPHED
#   glyphix-windows.zip    the folder GLYPHIX with the three and README.txt
# Each appears whole or not at all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${GLYPHIX_JOBS:-$(nproc)}" --target glyphix glyphix-scr glyphed

stage=$(mktemp -d build/windows-release.XXXXXX)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/GLYPHIX"
# Without its symbol tables, which the program does not need (half the size).
for program in glyphix/glyphix.exe glyphix/glyphix.scr glyphed/glyphed.exe; do
    i686-w64-mingw32-strip -o "$stage/GLYPHIX/${program#*/}" "build/windows/programs/$program"
done
# The read-me as Windows' editors read it best: UTF-8 with a byte-order
# mark and CR LF line ends.
{
    printf '\xef\xbb\xbf'
    sed 's/$/\r/' programs/glyphix/windows/README.txt
} >"$stage/GLYPHIX/README.txt"
(cd "$stage" && cmake -E tar cf glyphix-windows.zip --format=zip GLYPHIX)
for program in glyphix.exe glyphix.scr glyphed.exe; do
    cp "$stage/GLYPHIX/$program" "$stage/$program"
    mv "$stage/$program" "build/$program"
done
mv "$stage/glyphix-windows.zip" build/glyphix-windows.zip
echo "build/glyphix.exe, build/glyphix.scr, build/glyphed.exe and build/glyphix-windows.zip"
