#!/usr/bin/env bash
# The real window under Xvfb with a pointer that jumps, as a tap, a pen or a
# remote desktop moves it: every click on a picture button is followed by a
# click straight on a board cell with no move in between. Each such click must
# reach the board (a ship placed, a shot fired) and never the button again.
# Usage: jumping_pointer_test.sh [OUTPUT_DIR] [KELVORA_BINARY]
source "$(dirname "$0")/../../support/xgame.sh"
in_private_network
start_game

# A cell of a board: the own board's client area starts at (30, 100), the enemy's at (260, 100).
own() { echo $((30 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }
enemy() { echo $((260 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }
cell_shot() { shot "$work/$1" $(($2 - 10)) $(($3 - 10)) 20 20; }
pixels_differ() {
    local count
    count=$(compare -metric AE "$work/$1" "$work/$2" null: 2>&1 || true)
    [ "${count%% *}" != "0" ]
}

cell_shot empty.png $(own 0 0)
click 50 44                                  # "корабли"
jump_click $(own 0 0)                        # the four-decker, lying, from a1
jump $(own 5 9)                              # the outline follows elsewhere
cell_shot placed.png $(own 0 0)
pixels_differ empty.png placed.png || fail "the jump's click did not place a ship"
shot jumped-placing.png

# The rest of the fleet, each click a jump from the last.
for cell in "0 2" "5 2" "0 4" "4 4" "8 4" "0 6" "2 6" "4 6" "6 6"; do
    jump_click $(own $cell)
done

click 291 52                                 # "один игрок"
box=$(await_window '^Kelvora$' 50)
[ -n "$box" ] || fail "no question came up"
xdotool windowfocus --sync "$box" key Return # "Вы первым начнете???": yes
sleep 0.5
cell_shot water.png $(enemy 6 7)
jump_click $(enemy 6 7)
jump 20 320
cell_shot fired.png $(enemy 6 7)
shot jumped-shot.png
[ -z "$(await_window '^Kelvora$' 5)" ] || fail "the shot went to the button and asked again"
pixels_differ water.png fired.png || fail "the jump's click fired no shot"
echo "jumping pointer: ok"
