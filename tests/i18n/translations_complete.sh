#!/usr/bin/env bash
# Every .ts file is complete: lupdate run over the game's sources, as the
# update_translations target runs it, changes nothing in it, and no message
# in it is unfinished, vanished, empty in a numerus form or without a place
# (%1, %n) of its source (open_messages.py names the language and the text).
#   translations_complete.sh LUPDATE PROJECT_CMAKE PROJECT_SCRIPT TS_FILE... -- LUPDATE_OPTION...
# PROJECT_CMAKE and PROJECT_SCRIPT are what qt_add_lupdate makes the lupdate
# project of the sources from.
set -euo pipefail
lupdate=$1 project_cmake=$2 project_script=$3
shift 3
ts_files=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    ts_files+=("$1")
    shift
done
shift
options=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project_cmake" -DOUT_FILE="$work/project.json" -P "$project_script"

status=0
for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -project "$work/project.json" "${options[@]}" -ts "$work/$name" 2>"$work/lupdate.log" ||
        { cat "$work/lupdate.log" >&2; exit 1; }
    if ! diff -u "$ts" "$work/$name" >"$work/changes"; then
        echo "$name is not up to date with the sources; lupdate would change it:" >&2
        cat "$work/changes" >&2
        status=1
    fi
    if ! python3 "$(dirname "$0")/open_messages.py" "$work/$name" >"$work/open"; then
        echo "$name has messages without a finished translation:" >&2
        cat "$work/open" >&2
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "Bring the .ts files up to date with: cmake --build build/default --target update_translations," >&2
    echo "then translate what is marked unfinished (see README.md, Translating)." >&2
fi
exit "$status"
