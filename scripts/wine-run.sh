#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGS...]: runs a Windows console program of the
# windows-x64 build under Debian's wine64, as the tests do: in the project's
# own Wine prefix (build/windows-x64/wine-prefix, made at the first run and
# reused after; GLYPHIX_WINEPREFIX names another), without Wine's messages,
# without an X display, and with code page 932 as the system's code page, as
# on the Japanese Windows the programs are made for.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${GLYPHIX_WINEPREFIX:-$root/build/windows-x64/wine-prefix}"
export WINEDEBUG=-all
export LC_ALL=ja_JP.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$(dirname "$WINEPREFIX")"
exec wine "$@"
