#!/usr/bin/env bash
# Installs the Debian 12 packages that a purpose needs: "play" (building and
# playing), "package" (building the Debian package) or "test" (everything the
# test command runs; the default). As root it installs what is missing;
# otherwise it prints the one line to run.
#   tools/setup.sh [play|package|test]
set -euo pipefail

play_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libxcb1-dev qt6-qpa-plugins fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libminiupnpc-dev qt6-multimedia-dev libfontconfig-dev
)
package_packages=(git dpkg-dev debhelper lintian libgtest-dev libgmock-dev)
# The rest of what the tests need.
packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev git
    xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core openbox
    iproute2 procps python3 nftables miniupnpd-nftables miniupnpc natpmpc
    weston qt6-wayland
    dbus-daemon at-spi2-core python3-pyatspi
    desktop-file-utils appstream man-db tint2 wmctrl
    pulseaudio pulseaudio-utils
)
case "${1:-test}" in
play) packages=("${play_packages[@]}") ;;
package) packages=("${play_packages[@]}" "${package_packages[@]}") ;;
test) packages+=("${play_packages[@]}" "${package_packages[@]}") ;;
*) echo "usage: $0 [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=240 update -q
apt-get -o DPkg::Lock::Timeout=240 install -y -q --no-install-recommends "${missing[@]}"
