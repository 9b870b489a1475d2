#!/usr/bin/env bash
# Plays the real game under Xvfb as a player would, with xdotool, and saves
# screenshots of it as PNG files:
#   placing.png      half of the fleet placed by hand, the outline following the mouse
#   playing.png      a game against the computer in progress
#   panel-moves.png  the side panel open with the move log
#   panel-champions.png  the side panel open with the champions table
#   end-question.png the question that Ctrl+N asks during a game, which
#                    Escape answers by keeping the game; the window manager's
#                    close asks it too
# Then it closes the game with the close button of its caption strip (and
# says yes to ending the game being played) and
# checks that "Data.dat" was created (it is written only when a row is added).
#   end.png, name.png  with KELVORA_WHOLE_GAME set: the end of a whole game
#                    and, after a win, the name entry
# Usage: tests/ui/main/screenshots.sh [OUTPUT_DIR] [KELVORA_BINARY]
# With KELVORA_SCALE set (2, 1.5, ...) the game runs at that Qt scale factor;
# the pointer's coordinates below stay the window's own.
source "$(dirname "$0")/../../support/xgame.sh"
start_game

# Answers the message box that is up with its default button.
answer() {
    local box=""
    box=$(await_window '^Kelvora$' 50)
    [ -n "$box" ] || fail "no message box came up"
    xdotool windowfocus --sync "$box"; xdotool key Return; sleep 0.3
}

# A cell of a board: the own board's client area starts at (30, 100), the enemy's at (260, 100).
own() { echo $((30 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }
enemy() { echo $((260 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }

click 50 44                                  # "корабли": placing by hand
# The fleet: the four-decker turned upright in column 0; the turn holds for
# the ships after it.
at $(own 0 0); click $(own 0 0) 3; click $(own 0 0)
for cell in "2 0" "4 0" "6 0" "8 0"; do click $(own $cell); done
at $(own 2 5)
shot placing.png
for cell in "2 5" "4 5" "6 5" "8 5" "0 8"; do click $(own $cell); done

click 291 52                                 # "один игрок"
answer                                       # "Вы первым начнете???": yes
for cell in "0 0" "2 2" "4 4" "6 6" "8 8" "1 5" "5 1" "3 9" "9 3" "7 0"; do
    click $(enemy $cell)
done
at 240 320
shot playing.png

# With KELVORA_WHOLE_GAME set the game is played to its end, every cell of
# the enemy board in turn until the message of the end comes up; a won game
# asks for a name, which is given.
if [ -n "${KELVORA_WHOLE_GAME:-}" ]; then
    for cell in $(seq 0 99); do
        [ -n "$(await_window '^Kelvora$' 1)" ] && break
        click $(enemy $((cell % 10)) $((cell / 10)))
    done
    at 240 320
    shot end.png
    answer                                   # the rating of the game
    name=$(await_window '^Запись результата$' 20)
    if [ -n "$name" ]; then
        xdotool windowfocus --sync "$name"; xdotool type --delay 50 "Kelvora"
        shot name.png
        xdotool key Return; sleep 0.3
    fi
fi

# A game being played is not thrown away without asking: Ctrl+N asks, and
# Escape keeps the game, so no new game asks who goes first.
if [ -z "${KELVORA_WHOLE_GAME:-}" ]; then
    xdotool key ctrl+n
    question=$(await_window '^Kelvora$' 50)
    [ -n "$question" ] || fail "Ctrl+N during a game asked nothing"
    shot end-question.png
    xdotool windowfocus --sync "$question"; xdotool key Escape; sleep 0.5
    [ -z "$(await_window '^Kelvora$' 10)" ] || fail "Escape did not keep the game"
    python3 "$root/tests/support/wm_close.py" "$window"
    question=$(await_window '^Kelvora$' 50)
    [ -n "$question" ] || fail "the window manager's close during a game asked nothing"
    xdotool windowfocus --sync "$question"; xdotool key Escape; sleep 0.5
    [ -z "$(await_window '^Kelvora$' 10)" ] || fail "Escape after the close did not keep the game"
    kill -0 "$game" 2>/dev/null || fail "the window manager's close ended the game"
fi

click 424 10                                 # the side panel's caption button
shot panel-moves.png
click 548 317                                # the switch strip under the list
shot panel-champions.png

click 632 0                                  # the close button of the caption strip
# A game still being played ends with the player's leave: Yes.
[ -n "${KELVORA_WHOLE_GAME:-}" ] || answer
await_game_end "its close button"
echo "screenshots in $out"
