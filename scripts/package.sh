#!/usr/bin/env bash
# Builds the release (the preset release: the default preset's flags without
# tests and benchmarks) and makes the Debian package from its install rules
# with CPack, the programs stripped. Leaves build/glyphix_VERSION_ARCH.deb,
# whole or not at all, and prints its name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "${GLYPHIX_JOBS:-$(nproc)}"

# CPack leaves only packages of this run in its folder.
rm -rf build/release/package
(cd build/release && cpack -G DEB >/dev/null)
made=(build/release/package/glyphix_*.deb)
if [ ${#made[@]} -ne 1 ] || [ ! -f "${made[0]}" ]; then
    echo "package.sh: CPack made no single package: ${made[*]}" >&2
    exit 1
fi
name=$(basename "${made[0]}")
rm -f build/glyphix_*.deb
cp "${made[0]}" "build/$name.part"
mv "build/$name.part" "build/$name"
echo "build/$name"
