#!/usr/bin/env bash
# Remakes docs/screensaver.png: GLYPHIX as Debian's xscreensaver shows it,
# over the whole screen in front of the desktop, taken by the end-to-end
# session of tests/e2e/xscreensaver_session.sh.
# Usage: scripts/make-screensaver-shot.sh [GLYPHIX_HACK_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
hack=$(realpath "${1:-build/default/programs/glyphix-hack/glyphix-hack}")
out=$(realpath docs)/screensaver.png
GLYPHIX_SHOT="$out" tests/e2e/xscreensaver_session.sh "$hack" >/dev/null
echo "wrote $out"
