#!/usr/bin/env bash
# Runs the README's commands on a fresh Debian 12: a minimal system made by
# mmdebstrap from Debian's archive, with a clone of this checkout's committed
# branch. There "./tools/play.sh --version" must build and answer with only
# what playing needs, then "./tools/package.sh" must build the package, which
# apt-get installs and whose game answers --version. Needs root; downloads
# the system and the build's packages from Debian's archive each time.
#   tools/fresh_debian.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh_debian.sh: needs root" >&2; exit 1; }
command -v mmdebstrap >/dev/null ||
    apt-get -o DPkg::Lock::Timeout=240 install -y -q --no-install-recommends mmdebstrap
work=$(mktemp -d)
system="$work/system"
cleanup() {
    # Nothing is removed while anything is still mounted inside the system.
    umount "$system/proc" "$system/tmp" 2>/dev/null || true
    if ! grep -q " $system/" /proc/mounts; then rm -rf "$work"; fi
}
trap cleanup EXIT

# The system takes this machine's own package sources.
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
mmdebstrap --variant=minbase --include=ca-certificates bookworm "$system" \
    "$sources" >"$work/mmdebstrap.log" 2>&1 ||
    { cat "$work/mmdebstrap.log"; exit 1; }
cp /etc/resolv.conf "$system/etc/resolv.conf"
git clone -q --branch "$(git -C "$root" branch --show-current)" "$root" "$system/root/kelvora"
mount -t proc proc "$system/proc"
mount -t tmpfs tmpfs "$system/tmp"
chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" bash -euo pipefail -c '
    cd /root/kelvora
    ./tools/play.sh --version
    for tool in libgtest-dev libbenchmark-dev clang xvfb imagemagick; do
        ! dpkg-query -W -f="\${Status}" "$tool" 2>/dev/null | grep -q "ok installed" ||
            { echo "play.sh installed $tool" >&2; exit 1; }
    done
    deb=$(./tools/package.sh)
    apt-get install -y -q "$deb" >/dev/null
    /usr/games/kelvora --version'
echo "fresh Debian 12: ok"
