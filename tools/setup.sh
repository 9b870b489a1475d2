#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need.
# As root it installs what is missing; otherwise it prints the one line to run.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev git
    xvfb xauth xdotool imagemagick x11-utils fonts-dejavu-core openbox
    libxcb1-dev tint2
    iproute2 procps python3
    weston qt6-wayland
    dbus-daemon at-spi2-core python3-pyatspi
)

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
