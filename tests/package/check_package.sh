#!/usr/bin/env bash
# check_package.sh DEB [RENDER]: checks the Debian package as Debian and a
# desktop would, then installs it for real, runs glyphix-render from the
# installed files and removes it again.
#
#   - lintian finds no error and no warning;
#   - the AppStream metadata, both desktop entries and every manual page
#     (one for each program) pass their validators; the icon is there at
#     every size as a picture of that size; the screensaver hack and its
#     settings file stand where xscreensaver finds them;
#   - apt installs the package, and nothing else (its dependencies are the
#     install step's, so that a shared machine is left as it was), then
#     glyphix-render draws two ticks from /usr/bin, the same pictures as
#     RENDER (the build's own program) where given, and the viewer, the
#     editor and the hack without a display say so and end;
#   - the removal leaves none of its files behind, also when a check fails.
#
# Runs apt-get as root, or through sudo for another user. Runs of this check
# on one machine wait for each other.
set -euo pipefail

deb=$(realpath "$1")
render=${2:+$(realpath "$2")}
sizes=(16 22 24 32 48 64 128 256)
programs=(glyphix glyphed glyphix-render)

fail() {
    echo "check_package.sh: $*" >&2
    exit 1
}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q)

work=$(mktemp -d /tmp/glyphix-package-check.XXXXXX)
installed_here=false
cleanup() {
    if $installed_here; then
        "${apt[@]}" purge glyphix >/dev/null 2>&1 || echo "check_package.sh: could not remove glyphix" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

echo "--- lintian"
lintian_status=0
lintian --info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ $lintian_status -eq 0 ] || fail "lintian found errors or warnings"

echo "--- metadata, desktop entries, manual pages, icons"
root="$work/root"
dpkg-deb -x "$deb" "$root"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one AppStream file: ${metainfo[*]}"
appstreamcli validate --no-net "${metainfo[0]}"
for entry in glyphix glyphed; do
    desktop-file-validate "$root/usr/share/applications/$entry.desktop" ||
        fail "$entry.desktop does not validate"
done
for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || fail "no /usr/bin/$program"
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || fail "no manual page for $program"
    # In the locale that Debian's own check reads the pages in: the menu
    # texts are Japanese.
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man-warnings" >/dev/null
    [ ! -s "$work/man-warnings" ] || fail "man warns on $program(1): $(cat "$work/man-warnings")"
done
for size in "${sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${size}x$size/apps/glyphix.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $size: $(file -b "$icon")"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/glyphix.svg" ] || fail "no scalable icon"
# The screensaver where xscreensaver finds its hacks, with the settings file
# xscreensaver-settings reads (a well-formed one, of that name).
hack="$root/usr/libexec/xscreensaver/glyphix-hack"
[ -x "$hack" ] || fail "no /usr/libexec/xscreensaver/glyphix-hack"
hack_config="$root/usr/share/xscreensaver/config/glyphix-hack.xml"
python3 -c 'import sys, xml.etree.ElementTree as t
root = t.parse(sys.argv[1]).getroot()
sys.exit(root.tag != "screensaver" or root.get("name") != "glyphix-hack")' "$hack_config" ||
    fail "no xscreensaver settings file glyphix-hack.xml of that name"

echo "--- install"
# One run at a time installs the package on this machine.
lock=/run/lock/glyphix-package-check.lock
[ -e "$lock" ] || (umask 000 && : >"$lock")
exec 9<"$lock"
flock -w 900 9 || fail "another package check has held the machine for 15 minutes"
if dpkg-query -W -f='${Status}' glyphix 2>/dev/null | grep -q 'ok installed'; then
    fail "glyphix is already installed here; this check installs and removes it, so it leaves an install of someone else's alone (remove it with: apt-get purge glyphix)"
fi
# apt reads the file as its own user: a folder it may enter.
chmod 755 "$work"
cp "$deb" "$work/"
local_deb="$work/$(basename "$deb")"
others=$("${apt[@]}" -s install "$local_deb" | awk '/^Inst / && $2 != "glyphix" {print $2}')
[ -z "$others" ] || fail "installing the package would also install: $others (scripts/install-deps.sh should bring them)"
installed_here=true
"${apt[@]}" install "$local_deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt could not install the package"; }
dpkg -L glyphix >"$work/files"
for program in "${programs[@]}"; do
    grep -qx "/usr/bin/$program" "$work/files" || fail "dpkg -L lists no /usr/bin/$program"
done

echo "--- the installed programs"
version=$(dpkg-query -W -f='${Version}' glyphix)
[ "$(/usr/bin/glyphix-render --version)" = "glyphix-render $version" ] || fail "glyphix-render --version"
[ "$(env -u DISPLAY /usr/bin/glyphed --version)" = "glyphed $version" ] || fail "glyphed --version"
env -u DISPLAY /usr/libexec/xscreensaver/glyphix-hack --help | grep -q '^usage: glyphix-hack' ||
    fail "the installed glyphix-hack does not start"
# Where no display answers, the viewer, the editor and the hack say so and end.
for program in /usr/bin/glyphix /usr/bin/glyphed /usr/libexec/xscreensaver/glyphix-hack; do
    status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$program" 2>&1) ||
        status=$?
    [ $status -eq 1 ] && [ "$said" = "$(basename "$program"): cannot open the display: DISPLAY is not set" ] ||
        fail "$program without a display ended with $status: $said"
done
for program in "${programs[@]}"; do
    [ "$(man -w "$program")" = "/usr/share/man/man1/$program.1.gz" ] || fail "man does not find $program"
done
# With a home of its own, so that no file of the machine's user is read.
mkdir "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" /usr/bin/glyphix-render --frames 2 --png "$work/frames" ||
    fail "the installed glyphix-render failed"
for frame in 0000 0001 0002; do
    file -b "$work/frames/frame-$frame.png" | grep -q '^PNG image data, 640 x 480,' ||
        fail "frame $frame: $(file -b "$work/frames/frame-$frame.png")"
done
if [ -n "$render" ]; then
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$render" --frames 2 --png "$work/built" ||
        fail "$render failed"
    cmp -s <(cat "$work/frames"/*) <(cat "$work/built"/*) || fail "the installed glyphix-render draws otherwise than $render"
fi

echo "--- remove"
"${apt[@]}" purge glyphix >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt could not remove the package"; }
installed_here=false
! dpkg-query -W -f='${Status}' glyphix 2>/dev/null | grep -q 'ok installed' || fail "glyphix still installed"
left=()
while read -r path; do
    if [ ! -d "$path" ] && [ -e "$path" ]; then
        left+=("$path")
    fi
done <"$work/files"
[ ! -e /usr/share/doc/glyphix ] || left+=(/usr/share/doc/glyphix)
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
echo "package check passed: $(basename "$deb"), $(grep -c . "$work/files") paths installed and removed"
