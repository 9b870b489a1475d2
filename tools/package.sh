#!/usr/bin/env bash
# Builds the unsigned Debian binary package of the game from the tracked files
# of this checkout (edits not yet committed included, build folders and other
# untracked files left out), runs its tests offscreen on the way, and has
# lintian check it: any error fails. The package lands in the output folder;
# its path is the one line on standard output.
#   tools/package.sh [output folder, default build/package]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/package}")
"$root/tools/setup.sh" package >&2

rm -rf "$out"
mkdir -p "$out/src"
tree=$(git -C "$root" stash create)
git -C "$root" archive "${tree:-HEAD}" | tar -x -C "$out/src"

case " ${DEB_BUILD_OPTIONS:-} " in
*" parallel="*) ;;
# A leading space would reach dpkg as an empty, invalid option.
*) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
(cd "$out/src" && dpkg-buildpackage --build=binary --no-sign) >"$out/build.log" 2>&1 ||
    { tail -n 60 "$out/build.log" >&2; echo "package.sh: the build failed, see $out/build.log" >&2; exit 1; }
version=$(dpkg-parsechangelog -l "$out/src/debian/changelog" -S Version)
deb="$out/kelvora_${version}_$(dpkg --print-architecture).deb"
lintian --fail-on error --info "$deb" >&2
echo "$deb"
