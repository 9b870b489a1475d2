#!/usr/bin/env bash
# The game creates "Data.dat" in its directory, writes the table there only
# when it changed, and a second copy in the same directory never gets the file.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/game_copies.sh"
kelvora=$(realpath "$1")
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
cd "$dir"
export QT_QPA_PLATFORM=offscreen

"${private_network[@]}" "$kelvora" & first=$!
wait_until '[ -e Data.dat ]'
"${private_network[@]}" "$kelvora" & second=$!
sleep 1.5
kill -0 "$second" || fail "the second copy did not start"

# Two rows, ab 57 and xyz 07, followed by the trailer note.
printf '\x61\x62\x0b\x05\x07\x0b\x78\x79\x7a\x0b\x0d\x07\x0c' > table.bin
printf '%-96s' '  <written by the test>' >> table.bin
cp table.bin Data.dat

terminate "$second"
cmp -s table.bin Data.dat || fail "the second copy overwrote Data.dat"

terminate "$first"
cmp -s table.bin Data.dat || fail "the first copy wrote a table it had not changed"
echo "startup and shutdown: ok"
