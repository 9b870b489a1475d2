#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in the current directory
# (the champions table "Data.dat" lives there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build/default" --target kelvora
exec "$root/build/default/game/kelvora"
