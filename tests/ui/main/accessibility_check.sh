#!/usr/bin/env bash
# Runs the real game under Xvfb on a session bus of its own with the desktop's
# accessibility service, and reads and presses it through AT-SPI as a screen
# reader would (atspi_check.py): the named buttons and boards, a cell's
# state, the status strip, and "закрыть", which must end the game.
# Usage: tests/ui/main/accessibility_check.sh [OUTPUT_DIR] [KELVORA_BINARY]
source "$(dirname "$(realpath "$0")")/../../support/own_bus.sh"
source "$(dirname "$0")/../../support/xgame.sh"
# Qt speaks to the accessibility service only when told to or when a screen
# reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
/usr/bin/python3 "$root/tests/ui/main/atspi_check.py" || fail "the accessibility check failed"
await_game_end "закрыть"
