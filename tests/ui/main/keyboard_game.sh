#!/usr/bin/env bash
# Plays a whole game against the computer under Xvfb with the keyboard alone,
# as a player without a mouse would: Tab to "корабли", Enter, the fleet placed
# with the arrows and Enter on the own board, which placing gave the keys,
# Ctrl+N, Enter for "Вы первым начнете???", then on the enemy board, which
# the game gave the keys, every cell framed with the arrows and fired at
# with Enter until the game ends; Ctrl+Q closes the game. The pointer moves only
# once the game is over, to show a tooltip.
# A window manager (openbox) gives the focus back after each message box, as
# on a desktop.
# Screenshots, as PNG files:
#   keys-refused.png  the next ship's outline on the ship just placed, refused
#   keys-placing.png  half of the fleet placed, the placing text in the strip
#   keys-aiming.png   the aiming frame on the enemy board
#   keys-end.png      the end of the game with its message box
#   keys-after.png    after the message: a loss shows the computer's survivors
#   keys-tooltip.png  then the pointer rests on "один игрок": its tooltip
# Usage: tests/ui/main/keyboard_game.sh [OUTPUT_DIR] [KELVORA_BINARY]
source "$(dirname "$0")/../../support/xgame.sh"
start_window_manager
start_game

key() { xdotool key --delay 30 "$@"; sleep 0.05; }
# Answers the message box (titled "Kelvora" alone) that comes up with Enter,
# once it has the focus; the focus is back in the game window then.
answer() {
    local up=""
    up=$(await_window '^Kelvora$' 50)
    [ -n "$up" ] || fail "no message box came up"
    await_focus "$up"
    key Return
    await_focus "$window"
}

# Moves the outline or the frame from (col, row) to ($1, $2) with the arrows.
col=0 row=0
step_to() {
    while [ "$col" -lt "$1" ]; do key Right; col=$((col + 1)); done
    while [ "$col" -gt "$1" ]; do key Left; col=$((col - 1)); done
    while [ "$row" -lt "$2" ]; do key Down; row=$((row + 1)); done
    while [ "$row" -gt "$2" ]; do key Up; row=$((row - 1)); done
}

await_focus "$window"
key Tab Return                               # "корабли", the first stop of Tab; the
                                             # own board takes the keys: the outline shows at a1
placed=0
for cell in "0 0" "0 2" "5 2" "0 4" "4 4" "8 4" "0 6" "2 6" "4 6" "6 6"; do
    step_to $cell
    key Return
    placed=$((placed + 1))
    [ "$placed" -eq 1 ] && sleep 0.3 && shot keys-refused.png
    [ "$placed" -eq 5 ] && sleep 0.3 && shot keys-placing.png
done

key ctrl+n                                   # one game against the computer
answer                                       # "Вы первым начнете???": yes; the enemy
                                             # board takes the keys
col=0 row=0
sleep 0.3
shot keys-aiming.png

# A key reaches the game long after it was sent on a loaded machine, and the
# box that a shot opens may show late, so each shot is waited for: a Return
# sent for the next cell would close the box unseen. The colour at the centre
# of the enemy board's cell (col, row), which the aiming frame leaves alone,
# tells whether the cell has been shot.
read -r origin_x origin_y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print x, y}')
cell_colour() {
    local x y
    x=$((origin_x + $(device $((270 + $1 * 20)))))
    y=$((origin_y + $(device $((110 + $2 * 20)))))
    import -window root -crop "1x1+$x+$y" -depth 8 txt:- | tail -n 1 | awk '{print $3}'
}
unshot=$(cell_colour 9 9)
# The windows named Kelvora alone that the game holds while no box is up.
held_windows=$(xdotool search --name '^Kelvora$' 2>/dev/null | wc -l)
fire_at() { # <col> <row>, the rows walked as a snake
    local c=$1
    [ $(($2 % 2)) -eq 1 ] && c=$((9 - $1))
    step_to "$c" "$2"
    # A cell marked already, beside a sunk ship, takes no shot.
    [ "$(cell_colour "$c" "$2")" = "$unshot" ] || return 0
    key Return
    for _ in $(seq 100); do
        [ "$(cell_colour "$c" "$2")" != "$unshot" ] && break
        sleep 0.1
    done
    [ "$(cell_colour "$c" "$2")" != "$unshot" ] || fail "the shot at ($c, $row) was not taken"
    # The game has taken the shot, and has opened the box if it ended.
    if [ "$(xdotool search --name '^Kelvora$' 2>/dev/null | wc -l)" -gt "$held_windows" ]; then
        [ -n "$(await_window '^Kelvora$' 100)" ] || fail "the end box did not show"
    fi
    return 0
}
fire_until_the_end "the game"
sleep 0.3
shot keys-end.png
close_the_end
sleep 0.3
shot keys-after.png

# The pointer comes in small steps to rest on "один игрок" (the game is over).
for x in 150 200 250 280 290 291; do xdotool mousemove --window "$window" "$x" 52; sleep 0.1; done
sleep 1.5
import -window root -crop "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print "483x400+"x"+"y}')" "$out/keys-tooltip.png"
xdotool mousemove --window "$window" 240 320   # off the button, in one jump
sleep 0.3

key ctrl+q                                   # the same shutdown as the close button
await_game_end Ctrl+Q
echo "keyboard game played; screenshots in $out"
