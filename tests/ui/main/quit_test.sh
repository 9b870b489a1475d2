#!/usr/bin/env bash
# The real game under Xvfb and openbox is asked to quit while a message box is
# open, by each of SIGTERM, SIGINT, SIGHUP and a window manager's close of its
# window: nobody answers the box, and the game still runs its usual shutdown
# and exits cleanly at once.
# Usage: quit_test.sh [OUTPUT_DIR] [KELVORA_BINARY]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/xgame.sh"
start_window_manager
in_private_network

own() { echo $((30 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }

# Asks with $1 (a signal name, or "close") while the box that $2 opens is up.
quit_while_open() {
    start_game
    "$2"
    [ -n "$(await_window '^Kelvora$' 50)" ] || fail "$2: no box came up"
    if [ "$1" = close ]; then
        python3 "$here/../../support/wm_close.py" "$window"
    else
        kill "-$1" "$game"
    fi
    timeout 5 tail --pid="$game" -f /dev/null || fail "$1 with $2: the game stayed"
    local status=0
    wait "$game" || status=$?
    game=""
    [ "$status" -eq 0 ] || fail "$1 with $2: the game exited with $status"
    echo "$1 with $2: ok"
}

# "Расставьте сначала свои корабли"
place_first_box() { click 291 52; }
# "Вы первым начнете???", the fleet placed first
question() {
    click 50 44
    for cell in "0 0" "0 2" "5 2" "0 4" "4 4" "8 4" "0 6" "2 6" "4 6" "6 6"; do
        jump_click $(own $cell)
    done
    click 291 52
}

for how in TERM INT HUP close; do
    quit_while_open "$how" place_first_box
done
quit_while_open TERM question
quit_while_open close question
