#!/usr/bin/env bash
# Whatever lies under the name "Data.dat" (a link to someone's file, a link to
# /dev/zero, a 4 GB sparse file, a FIFO, a file with a 10 MB name), or under
# the name of the record of games "Games.txt" (the links, the sparse file and
# the FIFO, or a record that is damaged), the game starts at once, a whole
# game against the computer is played, and the thing under the name is left
# exactly as it was. Beside a record it cannot keep two games are played: the
# player is told once, and nothing is written beside the record.
# Usage: [CASES="fifo sparse ..."] bad_datafile_test.sh KELVORA_DRIVER
set -euo pipefail
driver=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../../support/private_network.sh"

# Each makes the thing under the name $name, and checks it is as it was made.
make_file_link() {
    printf 'someone else\x27s file' > ../target
    ln -s ../target "$name"
}
check_file_link() {
    [ -L "$name" ] && [ "$(cat ../target)" = "someone else's file" ]
}
make_device_link() { ln -s /dev/zero "$name"; }
check_device_link() { [ "$(readlink "$name")" = /dev/zero ]; }
make_sparse() { truncate -s 4G "$name"; }
check_sparse() {
    [ "$(stat -c %s "$name")" -eq $((4 << 30)) ] && [ "$(stat -c %b "$name")" -lt 1024 ]
}
make_fifo() { mkfifo "$name"; }
check_fifo() { [ -p "$name" ]; }
make_damaged() {
    printf 'kelvora games 1\nnot a game\n' > "$name"
    cp "$name" ../damaged.copy
}
check_damaged() { cmp -s "$name" ../damaged.copy; }
make_long_name() {
    { head -c $((10 << 20)) /dev/zero | tr '\0' x; printf '\x0b\x05\x07\x0c'; } > Data.dat
    cp Data.dat ../long-name.copy
}
check_long_name() { cmp -s Data.dat ../long-name.copy; }

one_game=("answer yes" "menu single" "autoplay 60")
# The data file's cases, then the record's: NAME:CASE.
default_cases="Data.dat:file_link Data.dat:device_link Data.dat:sparse Data.dat:fifo
    Data.dat:long_name Games.txt:file_link Games.txt:device_link Games.txt:sparse
    Games.txt:fifo Games.txt:damaged"
for named in ${CASES:-$default_cases}; do
    name=${named%%:*} case=${named#*:}
    [ "$name" = "$named" ] && { name=Data.dat; case=$named; }
    dir="$root/$name-$case"
    mkdir -p "$dir/game"
    cd "$dir/game"
    "make_$case"
    games=("${one_game[@]}")
    [ "$name" = Games.txt ] && games+=("${one_game[@]}")
    start=$(date +%s%N)
    # Each line stamped with the milliseconds since the start.
    timeout 120 "${private_network[@]}" "$driver" place "${games[@]}" \
        | while IFS= read -r line; do
            echo "$((($(date +%s%N) - start) / 1000000)) $line"
        done > ../driver.log || fail "$named: the driver failed: $(tail -n 5 ../driver.log)"
    started=$(awk '/ caption: /{print $1; exit}' ../driver.log)
    [ -n "$started" ] || fail "$named: the game did not start"
    # The game reads each file only up to its bound (the data file 64 KB, the
    # record about 300 KB a look): 4 MB is more than all of a run's reads
    # together, and less than the 10 MB name or the 4 GB file read whole.
    # The time the start took is printed for notes, not judged.
    read=$(awk '/ read: /{print $3; exit}' ../driver.log)
    [ -n "$read" ] && [ "$read" -lt $((4 << 20)) ] || fail "$named: the copy read ${read:-?} bytes"
    grep -q ' box: \(Поздаравляю\|К сожалению\)' ../driver.log || fail "$named: no game was played"
    grep -q ' end: 0$' ../driver.log || fail "$named: $(tail -n 3 ../driver.log)"
    "check_$case" || fail "$named: what lies under the name $name was changed"
    if [ "$name" = Games.txt ]; then
        ends=$(grep -c ' box: \(Поздаравляю\|К сожалению\)' ../driver.log || true)
        [ "$ends" = 2 ] || fail "$named: $ends games were played, not 2"
        told=$(grep -c ' box: .*Games\.txt' ../driver.log || true)
        [ "$told" = 1 ] || fail "$named: the player was told $told times of the record"
        left=$(find . -maxdepth 1 -name 'Games.txt?*' | wc -l)
        [ "$left" = 0 ] || fail "$named: something was written beside the record"
    fi
    echo "$named: started in $started ms, read $read bytes, played, left as it was"
done
echo "bad data files: ok"
