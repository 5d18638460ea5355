#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, when they
# are missing. Runs apt-get as root, or through sudo for another user.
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
    # the Windows build and its checks under Wine
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    libz-mingw-w64-dev wine wine64
    # the Debian package: icons drawn from the SVG, manual pages from scdoc,
    # CPack's dependency list (dpkg-shlibdeps, file) and the package's checks
    librsvg2-bin scdoc dpkg-dev file lintian appstream desktop-file-utils man-db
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
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
