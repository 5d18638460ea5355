#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGS...]: runs a Windows program of the windows-x64
# build under Debian's wine64, as the tests do (wine-run.sh wineserver ARGS
# runs the prefix's wineserver, e.g. -k to end its processes): in the project's own Wine
# prefix (build/windows-x64/wine-prefix, made at the first run and reused
# after; GLYPHIX_WINEPREFIX names another), without Wine's messages, and with
# code page 932 as the system's code page, as on the Japanese Windows the
# programs are made for. Without an X display, unless GLYPHIX_WINE_DISPLAY
# names the one the program's windows are to appear on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${GLYPHIX_WINEPREFIX:-$root/build/windows-x64/wine-prefix}"
export WINEDEBUG=-all
# No prompt to install Wine's .NET and HTML engines, which nobody answers.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${GLYPHIX_WINE_DISPLAY:-}" ]; then
    export DISPLAY="$GLYPHIX_WINE_DISPLAY"
fi
mkdir -p "$(dirname "$WINEPREFIX")"
# The code page comes from Wine's locale, which is set for Wine alone: this
# shell need not have such a locale installed to switch to.
japanese=(env LC_ALL=ja_JP.UTF-8)
if [ "${1:-}" = wineserver ]; then
    shift
    exec "${japanese[@]}" wineserver "$@"
fi
exec "${japanese[@]}" wine "$@"
