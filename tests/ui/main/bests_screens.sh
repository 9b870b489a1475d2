#!/usr/bin/env bash
# The champions table with the personal bests under it, in the real game
# under Xvfb with openbox: fifteen champions in "Data.dat" and a record of
# games with a best at easy and at hard (none at normal). The side panel is
# opened on the table and photographed, then again after Ctrl+= twice (the
# zoom of 2), for a person to look at:
#   bests-LANGUAGE-1x.png bests-LANGUAGE-2x.png
# (LANGUAGE is ru, or the language KELVORA_LANG names, such as en). Neither
# file is changed by looking.
# Usage: bests_screens.sh [OUTPUT_DIR] [KELVORA_BINARY]
screen_size=1400x800
source "$(dirname "$0")/../../support/xgame.sh"
language=$(echo "${KELVORA_LANG:-ru}" | cut -c1-2)

# Fifteen rows, best first: a name, 0x0B, the rating's two digit bytes
# (0x0D for a 0), the end byte; then the 96-byte note.
names=(Вася Petya Александра Kelvora Иван Zoe Максимилиан Bob Оля Игорь Johnny Света Li Наталья Test)
for i in "${!names[@]}"; do
    rating=$((100 - 5 * i)) tens=$((rating / 10)) units=$((rating % 10))
    [ "$units" = 0 ] && units=13
    end=11; [ "$i" = 14 ] && end=12
    printf '%s' "${names[$i]}" | iconv -f UTF-8 -t CP1251
    printf "\\x0b\\x$(printf %02x "$tens")\\x$(printf %02x "$units")\\x$(printf %02x "$end")"
done > "$work/Data.dat"
printf '  <%-92s>' "Kelvora data file" >> "$work/Data.dat"
fleet=1111010110000000000011101110100000000000110110010100000000000000000000000000000000000000000000000000
{
    echo "kelvora games 2"
    echo "2026-12-24T19:00:00Z easy won player 41 20 10 30 12 3 $fleet - -"
    echo "2026-12-28T19:00:00Z easy won player 57 20 10 40 12 3 $fleet - -"
    echo "2026-12-30T19:00:00Z hard won player 100 20 10 99 19 9 $fleet - -"
    echo "2027-01-02T19:00:00Z normal lost player 70 18 8 60 20 10 $fleet - -"
} > "$work/Games.txt"
cp "$work/Data.dat" "$work/Data.before"
cp "$work/Games.txt" "$work/Games.before"

start_window_manager
in_private_network
start_game
await_focus "$window"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
click 424 10                                 # the side panel's caption button
click 548 317                                # the switch strip: the champions
width_is() {
    local width
    width=$(xwininfo -id "$window" | awk '/Width/{print $2}')
    [ "$width" = "$1" ] || fail "the window is $width pixels wide, not $1"
}
width_is 633
shot "bests-$language-1x.png"
xdotool key ctrl+equal; sleep 0.6
xdotool key ctrl+equal; sleep 0.8
width_is 1266
shot "bests-$language-2x.png"
cmp -s "$work/Data.dat" "$work/Data.before" || fail "looking at the table changed Data.dat"
cmp -s "$work/Games.txt" "$work/Games.before" || fail "looking at the bests changed the record"
echo "bests screenshots in $out"
