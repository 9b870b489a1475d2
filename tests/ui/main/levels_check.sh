#!/usr/bin/env bash
# Chooses the level of the computer in the real window under Xvfb, by mouse
# and by keys, and plays a whole game at hard, as a player would: the right
# button on "один игрок" opens the menu of levels and a click takes "лёгкий";
# Ctrl+L opens it again on that level, the down arrow twice and Enter take
# "трудный"; each choice is read back from the user's configuration. Then
# "корабли", A for a fleet at random, Ctrl+N, and every cell of the enemy
# board clicked in turn until the game ends; the player's fleet is then kept
# in the history beside Data.dat. Ctrl+Q closes the game.
# Screenshots, as PNG files:
#   levels-menu-mouse.png  the menu opened by the right button
#   levels-menu-keys.png   the menu opened by Ctrl+L on "лёгкий"
#   levels-hard.png        a game at hard: "уровень: трудный" in the strip
#   levels-hard-end.png    the end of the game at hard with its message box
# Usage: tests/ui/main/levels_check.sh [OUTPUT_DIR] [KELVORA_BINARY]
source "$(dirname "$0")/../../support/xgame.sh"
start_window_manager
in_private_network
start_game

key() { xdotool key --delay 30 "$@"; sleep 0.1; }
# The window and what opens below it, the menu of levels included.
shot_below() {
    import -window root -crop "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}END{print "483x335+"x"+"y}')" "$out/$1"
}
level_is() {
    local conf="$XDG_CONFIG_HOME/kelvora/kelvora.conf"
    for _ in $(seq 20); do
        grep -q "^level=$1\$" "$conf" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the configuration does not keep level=$1: $(cat "$conf" 2>/dev/null)"
}

# By mouse: the right button on "один игрок", then a click on the first item,
# which stands just below the button's lower left corner.
at 290 50
xdotool click 3; sleep 0.6
shot_below levels-menu-mouse.png
click 250 $((86 + 14))
level_is easy
at 240 320

# By keys: Ctrl+L opens the menu on the level chosen; two steps down.
await_focus "$window"
key ctrl+l; sleep 0.6
shot_below levels-menu-keys.png
key Down Down Return
level_is hard

# A whole game at hard.
click 50 50                                   # "корабли"
at 100 200
key a                                         # the fleet at random
key ctrl+n
up=$(await_window '^Kelvora$' 50)
[ -n "$up" ] || fail "no question who starts"
await_focus "$up"
key Return                                    # "Вы первым начнете???": yes
await_focus "$window"
shots=0
fire_at() { # <col> <row>
    click $((260 + $1 * 20 + 10)) $((100 + $2 * 20 + 10))
    shots=$((shots + 1))
    [ "$shots" -eq 12 ] && shot levels-hard.png
    return 0
}
fire_until_the_end "the game at hard"
sleep 0.3
shot levels-hard-end.png
close_the_end
sleep 0.3
[ "$(grep -c '^[01]\{100\}$' Fleets.txt 2>/dev/null)" = 1 ] ||
    fail "the history beside Data.dat does not hold the game's fleet"

key ctrl+q
await_game_end Ctrl+Q
echo "levels chosen and a game at hard played; screenshots in $out"
