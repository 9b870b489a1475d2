#!/usr/bin/env bash
# The statistics page of the real game under Xvfb with openbox, over a record
# of thirty games written beside the champions table: F4 opens it, Escape
# hides it, and after Ctrl+= twice (the zoom of 2) F4 opens it twice as large.
# The page is photographed each time for a person to look at:
#   stats-LANGUAGE-1x.png stats-LANGUAGE-2x.png
# (LANGUAGE is ru, or the language KELVORA_LANG names, such as en).
# Usage: stats_screens.sh [OUTPUT_DIR] [KELVORA_BINARY]
screen_size=1700x1100
source "$(dirname "$0")/../../support/xgame.sh"
language=$(echo "${KELVORA_LANG:-ru}" | cut -c1-2)

# A whole fleet, its mirror images, and a game's line of the record.
fleet_rows=(1111010110 0000000000 1110111010 0000000000 1101100101
    0000000000 0000000000 0000000000 0000000000 0000000000)
fleet() {
    local rows=("${fleet_rows[@]}") r
    [ "$1" = flipped ] && rows=($(printf '%s\n' "${rows[@]}" | tac))
    for r in "${rows[@]}"; do
        if [ "$2" = mirrored ]; then echo -n "$r" | rev; else echo -n "$r"; fi
    done
}
levels=(easy normal hard network)
{
    echo "kelvora games 1"
    for i in $(seq 0 29); do
        level=${levels[$((i % 4))]}
        outcome=won; [ $((i % 5)) = 3 ] && outcome=lost
        shots=$((80 - i)); sunk=10; their=$((shots - 5)); theirs_sunk=6
        [ "$outcome" = lost ] && { sunk=7; theirs_sunk=10; }
        peer=-; [ "$level" = network ] && peer=192.0.2.7
        flip=plain; [ $((i % 3)) = 1 ] && flip=flipped
        mirror=plain; [ $((i % 7)) = 2 ] && mirror=mirrored
        printf '2026-12-%02dT19:%02d:00Z %s %s player %d %d %d %d %d %d %s %s %s\n' \
            $((i / 2 + 1)) $((i % 60)) "$level" "$outcome" "$shots" 20 "$sunk" "$their" 18 \
            "$theirs_sunk" "$(fleet "$flip" "$mirror")" "$((i % 10))04455667788" "$peer"
    done
} > "$work/Games.txt"
{
    echo "kelvora fleets 1"
    for i in $(seq 0 11); do
        flip=plain; [ $((i % 3)) = 1 ] && flip=flipped
        fleet "$flip" plain; echo
    done
} > "$work/Fleets.txt"
cp "$work/Games.txt" "$work/Games.before"

start_window_manager
in_private_network
start_game
await_focus "$window"

# Opens the page with F4 and photographs it as $1; its width must be $2.
photograph_page() {
    local page width
    xdotool key F4
    page=$(await_window '^(Statistics|Статистика)$' 50)
    [ -n "$page" ] || fail "F4 opened no statistics page"
    sleep 0.5
    width=$(xwininfo -id "$page" | awk '/Width/{print $2}')
    [ "$width" = "$2" ] || fail "$1: the page is $width pixels wide, not $2"
    import -window "$page" "$out/$1"
    await_focus "$page"
    xdotool key Escape; sleep 0.4
    [ -z "$(xdotool search --onlyvisible --name '^(Statistics|Статистика)$' 2>/dev/null)" ] ||
        fail "Escape did not hide the page"
}

photograph_page "stats-$language-1x.png" 772
await_focus "$window"
xdotool key ctrl+equal; sleep 0.6
xdotool key ctrl+equal; sleep 0.6
photograph_page "stats-$language-2x.png" 1544
cmp -s "$work/Games.txt" "$work/Games.before" || fail "looking at the page changed the record"
echo "statistics page screenshots in $out"
