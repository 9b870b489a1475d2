#!/usr/bin/env bash
# The real window under Xvfb and openbox reached by keys alone beyond the
# menu and the boards: the own board shows a focus mark, Tab goes on to the
# caption keys (a dotted frame marks the one with the focus), F2 opens the
# side panel, Tab reaches its move log and the arrows move in it, F3
# switches to the champions, Enter on the focused close key ends the game.
# Screenshots are kept for a person to look at:
#   keys-own-focus.png keys-caption-focus.png keys-panel-list.png
# Usage: panel_keys_test.sh [OUTPUT_DIR] [KELVORA_BINARY]
source "$(dirname "$0")/../../support/xgame.sh"
start_window_manager
in_private_network
start_game

key() { xdotool key --delay 40 "$@"; sleep 0.3; }
# A checksum of the pixels of the client area's rectangle $1 (WxH+X+Y).
area_sum() {
    local x y
    read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}END{print x, y}')
    local size=${1%%+*} offset=${1#*+}
    import -window root -crop "${size}+$((x + ${offset%+*}))+$((y + ${offset#*+}))" +repage \
        -depth 8 rgb:- | md5sum
}
width() { xwininfo -id "$window" | awk '/Width/{print $2}'; }
OWN_BOARD=200x200+30+100
CLOSE_KEY=22x22+461+0
MOVE_LOG=150x200+473+100

# Two shots first, so that the move log has lines to move in.
click 50 44 # корабли
at 100 200
xdotool click --repeat 2 --delay 80 3 # the fleet at random
sleep 0.5
xdotool key ctrl+n
[ -n "$(await_window '^Kelvora$' 50)" ] || fail "no question came up"
key Return
click 265 105 # a1 of the enemy board
click 455 295 # k10
xdotool mousemove 5 700
sleep 0.3

unfocused=$(area_sum "$OWN_BOARD")
key shift+Tab # the own board, from the enemy board that the game gave the keys
[ "$(area_sum "$OWN_BOARD")" != "$unfocused" ] || fail "the own board shows no focus mark"
shot keys-own-focus.png
echo "the own board shows a focus mark with the focus"

plain=$(area_sum "$CLOSE_KEY")
key Tab Tab # the enemy board, the close key
[ "$(area_sum "$CLOSE_KEY")" != "$plain" ] || fail "the focused close key shows no frame"
shot keys-caption-focus.png
echo "Tab reaches the close key, which shows a frame"

key F2
[ "$(width)" = 633 ] || fail "F2 did not open the side panel (the window is $(width) wide)"
key Tab Tab Tab Tab Tab # minimise, panel, sound, list switch, the move log
log=$(area_sum "$MOVE_LOG")
key Home Down
[ "$(area_sum "$MOVE_LOG")" != "$log" ] || fail "the move log did not take the arrows"
shot keys-panel-list.png
echo "F2 opens the panel and Tab and the arrows reach its move log"
key F3
[ "$(area_sum "$MOVE_LOG")" != "$log" ] || fail "F3 did not switch the list"
echo "F3 switches the list"

key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab # back over the switch, sound, panel, minimise
key Return
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Enter on the close key did not end the game"
wait "$game" || fail "the game exited with an error"
game=""
echo "Enter on the focused close key ends the game"
