#!/usr/bin/env bash
# A scripted evening: the driver plays three games at each level of the
# computer, chosen in the level menu as a player chooses it, answering the
# question of who fires first yes, no, yes; then reads the statistics page's
# figures and exports the record through the page's file dialog. Counted
# here from what the driver printed (each game's level, its end box, each
# side's shots from the move log) and not by the game's own statistics:
# Games.txt holds each game as it was played, the page's figures are those
# the games give, and the CSV has a line a game after its headings.
# Usage: evening_test.sh KELVORA_DRIVER
set -euo pipefail
driver=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TZ=UTC XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../../support/private_network.sh"

levels=(easy normal hard)
steps=()
for level in "${levels[@]}"; do
    steps+=("level $level")
    for answer in yes no yes; do
        steps+=(place "answer $answer" "menu single" "autoplay 90")
    done
done
steps+=(stats "export $work/my evening.csv")
mkdir "$work/game"
cd "$work/game"
timeout 600 "${private_network[@]}" "$driver" --lang en "${steps[@]}" > ../driver.log ||
    fail "the driver failed: $(tail -n 5 ../driver.log)"
grep -q '^end: 0$' ../driver.log || fail "$(tail -n 3 ../driver.log)"

# Each game as the driver saw it: level, outcome, who fired first, then the
# player's shots, hits and sunk ships and the computer's. A game ends with
# its box, and the shot that won it is logged after the box, before the
# next step.
awk '
    function game_over() {
        if (outcome != "") print level, outcome, first, n[1], n[2], n[3], n[4], n[5], n[6]
        outcome = ""
    }
    /^step: / { game_over() }
    /^step: level / { level = $3 }
    /^step: answer / { first = $3 == "yes" ? "player" : "opponent" }
    /^step: menu single$/ { for (i = 1; i <= 6; i++) n[i] = 0 }
    /^move: / {
        side = $2 ~ /^YOU:/ ? 0 : 3
        n[side + 1]++
        if ($NF == "hit" || $NF == "sunk") n[side + 2]++
        if ($NF == "sunk") n[side + 3]++
    }
    /^box: (Congratulations|Sorry)/ { outcome = $2 == "Congratulations." ? "won" : "lost" }
    END { game_over() }' ../driver.log > ../played
[ "$(wc -l < ../played)" = 9 ] || fail "the driver saw $(wc -l < ../played) games end, not 9"

head -n 1 Games.txt | grep -qx 'kelvora games 2' || fail "Games.txt: $(head -n 1 Games.txt)"
tail -n +2 Games.txt | cut -d ' ' -f 2-10 > ../recorded
diff ../played ../recorded > ../differences ||
    fail "Games.txt holds other games than were played: $(cat ../differences)"

# The figures each level's games give, as the page words them; the day of a
# best is the day its game ended, from the record.
tail -n +2 Games.txt | cut -c 1-10 | paste -d ' ' ../played - > ../dated
awk '
    function percent(part, whole) { return whole ? int(100 * part / whole + 0.5) "%" : "—" }
    {
        name = $1 == "easy" ? "Easy" : $1 == "normal" ? "Normal" : "Hard"
        played[name]++; shots[name] += $4; hits[name] += $5
        if ($2 == "won") {
            won[name]++; toWin[name] += $4; run[name]++
            if (run[name] > streak[name]) streak[name] = run[name]
            if (!(name in best) || $4 < best[name]) { best[name] = $4; day[name] = $10 }
        } else run[name] = 0
    }
    END {
        split("Easy Normal Hard Network", names, " ")
        for (i = 1; i <= 4; i++) {
            o = names[i]
            printf "figures: %s: played %d, won %d, win rate %s, mean shots to win %s, ", \
                o, played[o], won[o], percent(won[o], played[o]), \
                won[o] ? sprintf("%.1f", toWin[o] / won[o]) : "—"
            printf "best game %s, accuracy %s, longest winning streak %d.\n", \
                (o in best) ? best[o] " (" day[o] ")" : "—", percent(hits[o], shots[o]), streak[o]
        }
    }' ../dated > ../expected
grep '^figures: ' ../driver.log > ../shown || true
diff ../expected ../shown > ../differences ||
    fail "the page shows other figures than the games give: $(cat ../differences)"

csv="$work/my evening.csv"
[ "$(wc -l < "$csv")" = 10 ] || fail "the CSV has $(wc -l < "$csv") lines, not a heading and 9 games"
tail -n +2 "$csv" | cut -d , -f 2 > ../exported
cut -d ' ' -f 1 ../played | diff - ../exported > ../differences ||
    fail "the CSV's games are not those played: $(cat ../differences)"
echo "an evening of $(wc -l < ../played) games: $(cut -d ' ' -f 2 ../played | sort | uniq -c | xargs)"
