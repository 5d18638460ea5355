#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGS...]: runs a Windows program (a .exe, or a
# screensaver's .scr) under Debian's Wine as the tests do, with the loader of
# the program's own architecture, named explicitly: /usr/lib/wine/wine for a
# 32-bit program, /usr/lib/wine/wine64 for a 64-bit one. (/usr/bin/wine picks
# the 32-bit loader whenever wine32 is installed, which cannot run a 64-bit
# prefix, and starts a program of the other architecture as another
# process.)
#
# The prefix is of that architecture too: GLYPHIX_WINEPREFIX, or by default
# build/wine-prefix-win32 or build/wine-prefix-win64, made at the first run
# (WINEARCH says which kind) and reused after; a prefix of the other
# architecture is refused. Without Wine's messages, with code page 932 as
# the system's code page, as on the Japanese Windows the programs are made
# for, and without an X display, unless GLYPHIX_WINE_DISPLAY names the one
# the program's windows are to appear on.
#
# Wine's own programs (cmd, winepath) have no file to tell the architecture:
# GLYPHIX_WINEARCH (win32 or win64) names it. wine-run.sh wineserver ARGS
# runs the prefix's wineserver (of GLYPHIX_WINEPREFIX, or of the default
# prefix of GLYPHIX_WINEARCH), e.g. -k to end its processes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

fail() {
    echo "wine-run: $*" >&2
    exit 2
}

# The architecture of a PE program (win32 or win64), from the machine field
# of its header; nothing for a file that is not one.
programArchitecture() {
    local offset signature machine
    offset=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
    [ -n "$offset" ] || return 0
    signature=$(od -An -tx1 -j"$offset" -N4 "$1" 2>/dev/null | tr -d ' ')
    machine=$(od -An -tx1 -j$((offset + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
    [ "$signature" = 50450000 ] || return 0
    case "$machine" in
    4c01) echo win32 ;;
    6486) echo win64 ;;
    esac
}

[ $# -gt 0 ] || fail "usage: wine-run.sh PROGRAM.exe [ARGS...]"
arch=${GLYPHIX_WINEARCH:-}
case "$1" in
wineserver) ;;
*.exe | *.EXE | *.scr | *.SCR)
    [ -f "$1" ] || fail "no program $1"
    program_arch=$(programArchitecture "$1")
    [ -n "$program_arch" ] || fail "$1 is not a 32-bit or 64-bit Windows program"
    [ -z "$arch" ] || [ "$arch" = "$program_arch" ] ||
        fail "$1 is a $program_arch program, GLYPHIX_WINEARCH says $arch"
    arch=$program_arch
    ;;
esac
case "$arch" in
win32) loader=/usr/lib/wine/wine package=wine32:i386 ;;
win64) loader=/usr/lib/wine/wine64 package=wine64 ;;
'')
    [ "$1" = wineserver ] && [ -n "${GLYPHIX_WINEPREFIX:-}" ] ||
        fail "$1: no program file to tell the architecture; set GLYPHIX_WINEARCH to win32 or win64"
    ;;
*) fail "GLYPHIX_WINEARCH is win32 or win64, not $arch" ;;
esac

export WINEPREFIX="${GLYPHIX_WINEPREFIX:-$root/build/wine-prefix-$arch}"
if [ -n "$arch" ]; then
    [ -x "$loader" ] || fail "no $loader: install Debian's $package (scripts/install-deps.sh does)"
    # Wine makes a new prefix of this kind, and refuses an existing one of
    # the other kind; so does this script, with the remedy, once the prefix
    # has written its registry, where it records its kind.
    export WINEARCH="$arch" WINELOADER="$loader"
    if [ -f "$WINEPREFIX/system.reg" ] && ! grep -qx "#arch=$arch" "$WINEPREFIX/system.reg"; then
        fail "$WINEPREFIX is not a $arch prefix: remove it, or name another in GLYPHIX_WINEPREFIX"
    fi
fi
export WINEDEBUG=-all
# No prompt to install Wine's .NET and HTML engines, which nobody answers;
# the optional library Ctl3D32.Dll is the file the program finds, as on
# Windows, never Wine's own stand-in under the name of the file found.
export WINEDLLOVERRIDES="mscoree,mshtml=;ctl3d32=n"
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${GLYPHIX_WINE_DISPLAY:-}" ]; then
    export DISPLAY="$GLYPHIX_WINE_DISPLAY"
fi
mkdir -p "$(dirname "$WINEPREFIX")"
# The code page comes from Wine's locale, which is set for Wine alone: this
# shell need not have such a locale installed to switch to.
japanese=(env LC_ALL=ja_JP.UTF-8)
if [ "$1" = wineserver ]; then
    shift
    exec "${japanese[@]}" /usr/lib/wine/wineserver "$@"
fi
exec "${japanese[@]}" "$loader" "$@"
