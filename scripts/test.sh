#!/usr/bin/env bash
# Builds and runs the whole test suite: first the Windows build (MinGW-w64:
# the 32-bit viewer and the programs that the Linux tests run under Wine),
# then twice on Linux: a normal build (g++) and one with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), which also runs
# every fuzz target for a bounded time on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# GLYPHIX_JOBS sets the parallel build and test jobs (every core by default).
jobs=${GLYPHIX_JOBS:-$(nproc)}
echo "=== windows build ==="
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "=== $preset tests ==="
    ctest --preset "$preset" -j "$jobs"
done
echo "all tests passed in both builds"
