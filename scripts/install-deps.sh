#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, when they
# are missing, and the i386 architecture, from which the 32-bit Wine comes
# that runs the 32-bit Windows programs. Runs apt-get as root, or through sudo
# for another user; waits for another apt-get or dpkg on the machine to end.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libxcb1-dev libxcb-shm0-dev libpng-dev libgif-dev
    imagemagick
    # the programs under a real X server: Xvfb, a small window manager, input
    # and screenshots; Qt's xcb and offscreen platforms; Japanese and Latin fonts
    xvfb xauth openbox xdotool x11-utils x11-xserver-utils qt6-qpa-plugins
    fonts-ipafont-gothic fonts-dejavu-core
    # the 32-bit Windows build and its checks under Wine, whose 32-bit loader
    # is installed as usual beside the 64-bit one; the 32-bit X libraries
    # that Wine's X11 driver takes when they are there (the 64-bit ones come
    # with Qt)
    g++-mingw-w64-i686 binutils-mingw-w64-i686
    libz-mingw-w64-dev wine wine64 wine32:i386
    libxrender1:i386 libxrandr2:i386 libxi6:i386 libxcursor1:i386 libxcomposite1:i386
    libxfixes3:i386 libxinerama1:i386
    # the Debian package: icons drawn from the SVG, manual pages from scdoc,
    # CPack's dependency list (dpkg-shlibdeps, file) and the package's checks
    # (python3 reads the screensaver's settings file)
    librsvg2-bin scdoc dpkg-dev file lintian appstream desktop-file-utils man-db python3
    # the screensaver hack under the desktop's screensaver, run by a user of
    # the test's own, whose hack the session finds by pgrep
    xscreensaver procps
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
