#!/usr/bin/env bash
# The computer bench's replay mode: a level against fleets of one's own after
# a history of the fleet file's format, and the mistakes it refuses.
# Usage: replay_test.sh COMPUTER_BENCH
set -euo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

header='kelvora fleets 1'
flat='0111100000000000000011101000000000000110000000000000001000100000000000000011000000000000000111001101'
top='1101011101000100000011010101010001000001010001100100000000000000000000000000000000000000000000000000'
printf '%s\n%s\n%s\n' "$header" "$flat" "$flat" > "$work/history"
printf '%s\n' "$header" > "$work/none"
printf '%s\n%s\n%s\n' "$flat" "$top" "$flat" > "$work/fleets"

fail() { echo "FAIL: $*"; exit 1; }

for level in easy normal hard; do
    out=$("$bench" replay "$level" "$work/history" "$work/fleets" 4)
    [[ $out =~ ^replay\ $level\ mean\ [0-9]+\.[0-9]{2}\ median\ [0-9]+(\.[05])?\ p90\ [0-9]+\ games\ 3$ ]] ||
        fail "$level printed: $out"
    again=$("$bench" replay "$level" "$work/history" "$work/fleets" 4)
    [[ $out == "$again" ]] || fail "$level replayed differently: $out / $again"
done
# A header alone is no history, and still a history file.
"$bench" replay hard "$work/none" "$work/fleets" >/dev/null || fail "a header alone was refused"

printf '%s\n' "$header" "${flat:0:99}" > "$work/cut"
for bad in "hard $work/cut $work/fleets" "hard $work/history $work/cut" "expert $work/history $work/fleets" \
    "hard $work/missing $work/fleets" "hard $work/history $work/none"; do
    # shellcheck disable=SC2086
    if "$bench" replay $bad >/dev/null 2>&1; then
        fail "accepted: replay $bad"
    fi
done
echo "1 passed, 0 failed"
