#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 (the preset windows: 32-bit) and
# leaves in build/:
#   glyphix.exe            the program
#   glyphix-windows.zip    the folder GLYPHIX with the program and README.txt
# Each appears whole or not at all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${GLYPHIX_JOBS:-$(nproc)}" --target glyphix

stage=$(mktemp -d build/windows-release.XXXXXX)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/GLYPHIX"
# Without its symbol tables, which the program does not need (half the size).
i686-w64-mingw32-strip -o "$stage/GLYPHIX/glyphix.exe" build/windows/programs/glyphix/glyphix.exe
# The read-me as Windows' editors read it best: UTF-8 with a byte-order
# mark and CR LF line ends.
{
    printf '\xef\xbb\xbf'
    sed 's/$/\r/' programs/glyphix/windows/README.txt
} >"$stage/GLYPHIX/README.txt"
(cd "$stage" && cmake -E tar cf glyphix-windows.zip --format=zip GLYPHIX)
cp "$stage/GLYPHIX/glyphix.exe" "$stage/glyphix.exe"
mv "$stage/glyphix.exe" build/glyphix.exe
mv "$stage/glyphix-windows.zip" build/glyphix-windows.zip
echo "build/glyphix.exe and build/glyphix-windows.zip"
