#!/usr/bin/env bash
# The Debian package holds everything an installation does, with the game in
# /usr/games as Debian keeps games, its sound module in the architecture's
# library folder and the manual page compressed, and its copyright file names
# the licence.
#   package_test.sh <package file> <list of installed files>
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/game_copies.sh"
deb="$1"
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./||')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
while read -r file; do
    grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done < <(sed "s|^usr/bin/|usr/games/|; s|^usr/lib/|usr/lib/$multiarch/|; s|^usr/share/man/.*|&.gz|" "$2")
# Read whole before it is searched: under pipefail a grep that stops at its
# first match would fail the pipe that still writes into it.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/kelvora/copyright)
grep -qx 'License: MIT' <<<"$copyright" || fail "the copyright file does not name the MIT licence"
echo "package contents: ok"
