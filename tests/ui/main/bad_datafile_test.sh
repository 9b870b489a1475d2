#!/usr/bin/env bash
# Whatever lies under the name "Data.dat" (a link to someone's file, a link to
# /dev/zero, a 4 GB sparse file, a FIFO, a file with a 10 MB name), the game
# starts at once, a whole game against the computer is played, and the thing
# under the name is left exactly as it was.
# Usage: [CASES="fifo sparse ..."] bad_datafile_test.sh KELVORA_DRIVER
set -euo pipefail
driver=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*" >&2; exit 1; }

# The copy in a network of its own where that can be had, so that its
# start-up query to the discovery group stays on this host.
private_network=()
if unshare --net true 2>/dev/null; then
    private_network=(unshare --net)
elif unshare --user --map-root-user --net true 2>/dev/null; then
    private_network=(unshare --user --map-root-user --net)
fi

make_file_link() {
    printf 'someone else\x27s file' > ../target
    ln -s ../target Data.dat
}
check_file_link() {
    [ -L Data.dat ] && [ "$(cat ../target)" = "someone else's file" ]
}
make_device_link() { ln -s /dev/zero Data.dat; }
check_device_link() { [ "$(readlink Data.dat)" = /dev/zero ]; }
make_sparse() { truncate -s 4G Data.dat; }
check_sparse() {
    [ "$(stat -c %s Data.dat)" -eq $((4 << 30)) ] && [ "$(stat -c %b Data.dat)" -lt 1024 ]
}
make_fifo() { mkfifo Data.dat; }
check_fifo() { [ -p Data.dat ]; }
make_long_name() {
    { head -c $((10 << 20)) /dev/zero | tr '\0' x; printf '\x0b\x05\x07\x0c'; } > Data.dat
    cp Data.dat ../long-name.copy
}
check_long_name() { cmp -s Data.dat ../long-name.copy; }

for case in ${CASES:-file_link device_link sparse fifo long_name}; do
    dir="$root/$case"
    mkdir -p "$dir/game"
    cd "$dir/game"
    "make_$case"
    start=$(date +%s%N)
    # Each line stamped with the milliseconds since the start.
    timeout 120 "${private_network[@]}" "$driver" place "answer yes" "menu single" "autoplay 60" \
        | while IFS= read -r line; do
            echo "$((($(date +%s%N) - start) / 1000000)) $line"
        done > ../driver.log || fail "$case: the driver failed: $(tail -n 5 ../driver.log)"
    started=$(awk '/ caption: /{print $1; exit}' ../driver.log)
    [ -n "$started" ] || fail "$case: the game did not start"
    # Far more than a start takes; reading a huge file whole took 9 s and more.
    [ "$started" -lt 5000 ] || fail "$case: the start took $started ms"
    grep -q ' box: \(Поздаравляю\|К сожалению\)' ../driver.log || fail "$case: no game was played"
    grep -q ' end: 0$' ../driver.log || fail "$case: $(tail -n 3 ../driver.log)"
    "check_$case" || fail "$case: what lies under the name Data.dat was changed"
    echo "$case: started in $started ms, played, left as it was"
done
echo "bad data files: ok"
