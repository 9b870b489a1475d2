#!/usr/bin/env bash
# Sets up what building and playing need, builds the game and starts it in
# the current directory (the champions table "Data.dat" lives there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" play
cmake --preset play -S "$root" >/dev/null
cmake --build "$root/build/play" --target kelvora
exec "$root/build/play/app/kelvora" "$@"
