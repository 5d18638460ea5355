#!/usr/bin/env bash
# Builds the Windows programs, then builds and runs the whole test suite
# twice: a normal build (g++), whose tests also run the Windows programs
# under Wine, and one with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), which also runs every fuzz target for a bounded time on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# GLYPHIX_JOBS sets the parallel build and test jobs (every core by default).
jobs=${GLYPHIX_JOBS:-$(nproc)}

# The viewer's sources as Windows programs (MinGW-w64): the 32-bit build is
# built and linked; the 64-bit one is what the default build's tests run
# under Wine, on an X server and in a Wine prefix of their own.
for preset in windows windows-x64; do
    echo "=== $preset build ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
done

for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "=== $preset tests ==="
    ctest --preset "$preset" -j "$jobs"
done
echo "all tests passed in both builds; both Windows builds linked"
