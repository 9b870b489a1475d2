#!/usr/bin/env bash
# The game creates "Data.dat" in its directory, writes the table there only
# when it changed, and a second copy in the same directory never gets the file.
set -euo pipefail
kelvora=$(realpath "$1")
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
cd "$dir"
export QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 10 s for a condition.
wait_until() {
    for _ in $(seq 100); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# Ends a copy as the session would and checks that it exits cleanly.
terminate() {
    kill -TERM "$1"
    local status=0
    timeout 10 tail --pid="$1" -f /dev/null || fail "copy $1 did not exit"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "copy $1 exited with $status"
}

# Each copy in a network of its own where that can be had, so that its
# start-up query to the discovery group stays on this host. unshare execs the
# copy, so $! is the copy's own process.
private_network=()
if unshare --net true 2>/dev/null; then
    private_network=(unshare --net)
elif unshare --user --map-root-user --net true 2>/dev/null; then
    private_network=(unshare --user --map-root-user --net)
fi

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
