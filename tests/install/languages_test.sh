#!/usr/bin/env bash
# The installed game started under Xvfb with LANG set as a desktop sets it
# speaks the language that LANG names, or Russian where it names none: read
# through AT-SPI on a session bus of its own (atspi_language.py), by its
# accessible names, a cell's reading and the move log.
#   languages_test.sh <build folder> <folder for the screenshots> <LANG> <language>
source "$(dirname "$(realpath "$0")")/../support/own_bus.sh"
build=$(realpath "$1")
export KELVORA_LANG=$3
source "$(dirname "$(realpath "$0")")/../support/xgame.sh" "$2" "$build/app/kelvora"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
kelvora="$work/installed/usr/bin/kelvora"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
in_private_network
start_game
/usr/bin/python3 "$(dirname "$(realpath "$0")")/atspi_language.py" "$4" ||
    fail "LANG=$3 does not give the language $4"
await_game_end "the close key"
echo "LANG=$3: $4"
