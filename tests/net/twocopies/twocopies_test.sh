#!/usr/bin/env bash
# Two real copies of the game (kelvora_driver), each in a network namespace
# of its own on one bridge, find each other and play; a third namespace
# holds a sender of crafted datagrams. Usage: twocopies_test.sh <driver>
# <scenario>, the scenarios being the functions named scenario_* below.
# Exits 77 (skipped) without root or network namespaces.
set -euo pipefail
driver=$(realpath "$1")
scenario=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/netns.sh"
work=$(mktemp -d)
trap 'netns_cleanup; rm -rf "$work"' EXIT
netns_require
export QT_QPA_PLATFORM=offscreen

SERVER=10.77.0.1
CLIENT=10.77.0.2
THIRD=10.77.0.3
source "$here/copies.sh"

third() { netns_run third timeout 20 python3 "$here/datagrams.py" "$@"; }

SERVE=(place "menu network" "button create")
# A server that waits for one player and plays nothing until the player leaves.
SERVE_ONE=("${SERVE[@]}" "wait box 40 Присоединился игрок!" "wait box 30 Соединение разорвано" quit)
JOIN=(place "wait servers 30 1" "menu network" "select 0" "button connect")

# The server won: every shot is in both logs, the winning one too. The
# client's log names the shooters with $1 (its own) and $2.
expect_every_shot_logged() {
    local fired taken
    fired=$(count server "^move: ВЫ:")
    taken=$(count client "^move: $2:")
    [ "$fired" -eq "$taken" ] || fail "the server fired $fired shots, the client took $taken"
    [ "$(count client "^move: $1:")" -eq "$(count server "^move: СОП:")" ] ||
        fail "the client's shots and the server's log differ"
}

# Two copies talk both ways, play a game to its end, and play again on the
# same connection: the client, which lost, offers and keeps its fleet, the
# server takes it and places a new fleet by hand, and once it stands the
# client fires first (it loses the first game by its way of firing, and may
# lose or win the second); that game too is played to its end. Each copy's
# record of games names the other by the name its hello said, the first
# game (whose hello comes as it begins) as the second.
scenario_rematch() {
    netns_add server 1
    netns_add client 2
    for copy in server:Вася client:Petya; do
        mkdir -p "$work/${copy%%:*}/config/kelvora"
        printf '[network]\nname=%s\n' "${copy#*:}" >"$work/${copy%%:*}/config/kelvora/kelvora.conf"
    done
    start server "${SERVE[@]}" "answer yes" "answer no" "wait box 40 Присоединился игрок!" \
        "wait hello 30" "say ahoy" "wait talk 30 hello" "autoplay 60" "wait placing 60" place \
        "wait connected 60" "autoplay 60" "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "wait hello 30" "wait talk 30 ahoy" "say hello" "autoplay 60" \
        "menu network" "wait connected 30" "autoplay 60" quit
    finish server
    finish client
    expect_count client "^box: К сожалению ты проиграл." 1
    expect_count client "^box: Предложить игроку" 1
    expect_count server "^box: Игрок .* предлагает сыграть ещё раз. Играем?" 1
    expect_count server "^box: Оставить флот прошлой игры?" 1
    # Each copy saw the end of both games, one box each.
    for copy in server client; do
        [ $(($(count $copy "^box: Поздаравляю") + $(count $copy "^box: К сожалению"))) -eq 2 ] ||
            fail "$copy did not see both games end"
    done
    expect_count client "^box: Соединение разорвано" 0
    # Вася in Windows-1251, each byte past ASCII written as %XX.
    for copy in server:Petya client:%C2%E0%F1%FF; do
        peers=$(tail -n +2 "$work/${copy%%:*}/Games.txt" | awk '{print $NF}' | xargs)
        [ "$peers" = "${copy#*:} ${copy#*:}" ] ||
            fail "${copy%%:*}'s record names the peer of its two games '$peers'"
    done
}

# A whole game to its end, and parting: the server shoots first and, both
# fleets and both ways of firing being the same, wins.
scenario_game() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "autoplay 60" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "autoplay 60" quit
    finish server
    finish client
    expect_line server "box: Присоединился игрок!"
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Поздаравляю. Ты выйграл." 1
    expect_count server "^box: К сожалению" 0
    expect_count client "^box: К сожалению ты проиграл." 1
    expect_count client "^box: Поздаравляю" 0
    expect_count client "^box: Соединение разорвано" 0
    expect_every_shot_logged ВЫ СОП
    # The joined server withdrew from the client's list.
    expect_line client "servers: "
}

# A whole game between a copy speaking Russian and one speaking English: the
# wire carries no word, so each side sees the same game in its own words.
scenario_languages() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "autoplay 60" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client --lang en "${JOIN[@]}" "autoplay 60" quit
    finish server
    finish client
    expect_line client "box: You can start playing"
    expect_count server "^box: Поздаравляю. Ты выйграл." 1
    expect_count client "^box: Sorry, you have lost." 1
    expect_count client "^box: The connection is lost" 0
    expect_every_shot_logged YOU OPP
}

# The winner keeps the box of his win open, as a player who walks away: the
# loser is told of its loss as soon as it has answered the last shot, not
# when the winner closes his box.
scenario_losertold() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "hold 60 $work/release" \
        "autoplay 60" "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "autoplay 60" "sleep 1" quit
    await client "^box: К сожалению ты проиграл."
    await server "^box: Поздаравляю. Ты выйграл."
    expect_count server "^closed: " 0
    touch "$work/release"
    finish server
    finish client
    expect_count client "^box: К сожалению ты проиграл." 1
    expect_count client "^box: Соединение разорвано" 0
    expect_count server "^closed: Поздаравляю. Ты выйграл." 1
}

# The client dies mid-game: the server learns of it from the closed stream.
scenario_killed() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "click a1" \
        "wait box 30 Соединение разорвано" "wait over 5" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "sleep 60"
    await server "move: ВЫ:\[a1\]"
    ip netns pids "${NETNS_PREFIX}client" | xargs -r kill -9
    finish server
    expect_count server "^box: Соединение разорвано" 1
}

# The client leaves by placing its ships anew: the disconnect byte.
scenario_disconnect() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "sleep 1" "menu ships" "sleep 1" quit
    finish server
    finish client
    expect_count server "^box: Соединение разорвано" 1
    expect_line client "box: Желаете прервать соединение?"
    expect_count client "^box: Соединение разорвано" 0
    # The server no longer listens: it waits for nobody.
    [ "$(grep '^status:' "$work/server.log" | tail -1)" = "status: " ] ||
        fail "the server still shows a status after the connection ended"
}

# A knock with no connection after it does not stop the server answering
# queries; a player then joins by the typed address, the others see the
# server withdraw, and a playing server answers no query.
scenario_knock() {
    netns_add server 1
    netns_add client 2
    netns_add third 3
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    third stray-knock "$SERVER" || fail "the server stopped answering after a stray knock"
    third watch-withdrawal "$SERVER" 30 >"$work/watch.log" &
    local watcher=$!
    await watch "listening"
    start client place "menu network" "button manual" "address $SERVER" "button yes" \
        "wait connected 10" "sleep 2" quit
    wait "$watcher" || fail "the third party saw no withdrawal when the player joined"
    third silent "$SERVER" || fail "a playing server answered a query"
    finish client
    finish server
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Присоединился игрок!" 1
    expect_count server "^box: Невозможно создать сервер" 0
}

# A flood of knocks with no connection after them: the server answers the
# queries among them at once, and a player who joins during the flood plays.
scenario_knockflood() {
    netns_add server 1
    netns_add client 2
    netns_add third 3
    start server "${SERVE_ONE[@]}"
    await server "status: Ожидание соерника"
    third knock-flood "$SERVER" >"$work/flood.log" &
    local flooder=$!
    await flood "flooding"
    start client place "menu network" "button manual" "address $SERVER" "button yes" \
        "wait connected 10" "sleep 1" quit
    wait "$flooder" || fail "the server stopped answering queries during a knock flood"
    finish client
    finish server
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Присоединился игрок!" 1
    expect_count server "^box: Невозможно создать сервер" 0
}

# A connection given up at once and one that never knocked wait at the
# server when the player knocks: the player is taken, the one that did not
# knock is closed, and the game is played.
scenario_backlog() {
    netns_add server 1
    netns_add client 2
    netns_add third 3
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "autoplay 60" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client place "menu network" "button manual" "address $SERVER" \
        "wait file 30 $work/go" "button yes" "wait connected 10" "autoplay 60" quit
    await client "step: wait file"
    third backlog "$SERVER" "$work/go" || fail "the third party's connections were not dropped"
    finish server
    finish client
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Присоединился игрок!" 1
    expect_count server "^box: Невозможно создать сервер" 0
    expect_count server "^box: Поздаравляю. Ты выйграл." 1
    expect_count client "^box: К сожалению ты проиграл." 1
}

# Malformed, oversized and crafted announcements reach a copy from one
# address: a name without its zero byte is cut at 63 bytes, a Windows-1251
# name is shown in Cyrillic, a sixth server is dropped, a withdrawal removes
# the first entry of that address and makes room for the next.
scenario_datagrams() {
    netns_add client 2
    netns_add third 3
    start client place "menu network" "wait servers 30 5" "menu network" "sleep 3" \
        "menu network" quit
    await client "caption:"
    third silent "$CLIENT" || fail "a copy that does not serve answered a query"
    third flood "$CLIENT"
    finish client
    local cut
    cut=$(printf 'A%.0s' $(seq 63))
    local at="(10.77.0.3)"
    expect_line client "servers: $cut $at | Сервер $at | <b>three</b> $at | four $at | five $at"
    expect_line client "servers: Сервер $at | <b>three</b> $at | four $at | five $at"
    expect_line client "servers: Сервер $at | <b>three</b> $at | four $at | five $at | seven $at"
    expect_count client "too long" 0
}

# A server that the program leaves withdraws from the group.
scenario_leave() {
    netns_add server 1
    netns_add third 3
    third watch-withdrawal "$SERVER" 30 >"$work/watch.log" &
    local watcher=$!
    await watch "listening"
    start server "${SERVE[@]}" "sleep 1" quit
    finish server
    wait "$watcher" || fail "the third party saw no withdrawal when the server left"
}

# "Обновить" collects the answers and then they become the table; the list
# follows, so its rows name the servers that "Подключиться" uses, each with
# its address.
scenario_refresh() {
    netns_add server 1
    netns_add client 2
    netns_add third 3
    # The client stays until the server has taken it and left: a connection
    # that ends before the server takes it is dropped without a word.
    start client place "wait servers 30 2" "menu network" "button connect" "button refresh" \
        "select 0" "button connect" "wait box 30 Соединение разорвано" quit
    await client "caption:"
    third ghost "$CLIENT"
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" quit
    finish client
    finish server
    expect_line client "servers: ghost (10.77.0.3) | vm (10.77.0.1)"
    # The table has servers: the player is asked to pick one.
    expect_line client "box: Выделите сервер для подключения"
    expect_line client "servers: vm (10.77.0.1)"
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Присоединился игрок!" 1
}

# A player on another subnet, behind a router, types the server's address;
# the knock and the connection are routed to it, and a whole game is played.
scenario_routed() {
    netns_router
    netns_add_routed server 1 1
    netns_add_routed client 2 1
    local server=10.77.1.1
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "autoplay 60" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client place "menu network" "button manual" "address $server" "button yes" \
        "wait connected 10" "autoplay 60" quit
    finish server
    finish client
    expect_line client "box: Можно начать играть"
    expect_count server "^box: Поздаравляю. Ты выйграл." 1
    expect_count client "^box: К сожалению ты проиграл." 1
    expect_count client "^box: Невозможно соединиться с сервером" 0
}

# Each copy loses a fifth of the packets that reach it: the server is found
# after a few refreshes, and the game is played to its end.
scenario_lossy() {
    netns_add server 1
    netns_add client 2
    netns_lose_one_in_five server
    netns_lose_one_in_five client
    start server "${SERVE[@]}" "wait box 60 Присоединился игрок!" "autoplay 80" \
        "wait box 30 Соединение разорвано" quit
    await server "status: Ожидание соерника"
    start client place "menu network" "press refresh 10 servers 1" "select 0" \
        "press connect 5 connected" "autoplay 80" quit
    finish server
    finish client
    expect_count server "^box: Поздаравляю. Ты выйграл." 1
    expect_count client "^box: К сожалению ты проиграл." 1
    expect_count client "^box: Соединение разорвано" 0
}

# The packets between the two stop after the game starts, as when a cable is
# pulled: the server's first shot waits unacknowledged and is given up after
# 20 s; the client, whose turn never comes, hears nothing and gives up after
# 20 s of unanswered questions about the silence. Each says so once.
scenario_silent() {
    netns_add server 1
    netns_add client 2
    start server "${SERVE[@]}" "wait box 40 Присоединился игрок!" "wait file 30 $work/cut" \
        "click a1" "wait box 50 Соединение разорвано" "wait over 5" quit
    await server "status: Ожидание соерника"
    start client "${JOIN[@]}" "wait box 85 Соединение разорвано" "wait over 5" quit
    await server "box: Присоединился игрок!"
    await client "box: Можно начать играть"
    netns_cut server
    netns_cut client
    local cut server_after="" client_after="" now
    cut=$(date +%s%N)
    touch "$work/cut"
    # Seconds from the cut until each copy says the connection is gone.
    for _ in $(seq 450); do
        now=$((($(date +%s%N) - cut) / 1000000000))
        if [ -z "$server_after" ] && count server "^box: Соединение разорвано" | grep -qv '^0$'; then
            server_after=$now
        fi
        if [ -z "$client_after" ] && count client "^box: Соединение разорвано" | grep -qv '^0$'; then
            client_after=$now
        fi
        [ -n "$server_after" ] && [ -n "$client_after" ] && break
        sleep 0.2
    done
    finish server
    finish client
    expect_count server "^box: Соединение разорвано" 1
    expect_count client "^box: Соединение разорвано" 1
    echo "given up after: server ${server_after:-never} s, client ${client_after:-never} s"
    [ -n "$server_after" ] && [ "$server_after" -ge 18 ] && [ "$server_after" -le 30 ] ||
        fail "the server gave up after ${server_after:-never} s, not 20"
    [ -n "$client_after" ] && [ "$client_after" -ge 18 ] && [ "$client_after" -le 30 ] ||
        fail "the client gave up after ${client_after:-never} s, not 20"
}

# A host with no address of its own: the game plays against the computer,
# and the network says it cannot.
scenario_alone() {
    ip netns add "${NETNS_PREFIX}alone"
    NETNS_MADE+=("${NETNS_PREFIX}alone")
    start alone place "menu network" "button create" "button manual" "address 10.77.0.9" \
        "button yes" "button connect" "answer yes" "menu single" "autoplay 30" quit
    finish alone
    expect_line alone "caption: Сетевая игра. IP компа: 0.0.0.0"
    expect_line alone "box: Невозможно создать сервер"
    expect_line alone "box: Невозможно соединиться с сервером"
    expect_line alone "box: Нету доступных серверов"
    expect_count alone "^box: Поздаравляю. Ты выйграл.\|^box: К сожалению ты проиграл." 1
}

# Nobody serves at the address typed: the connect is refused, tried once
# more a moment later, and the player hears that the server refused; the
# host saw those two attempts, not a stream of them.
scenario_refused() {
    netns_add server 1
    netns_add client 2
    netns_run server nft -f - <<'RULES'
table inet syns {
    chain input {
        type filter hook input priority 0;
        tcp dport 20001 tcp flags & (syn | ack) == syn counter
    }
}
RULES
    start client place "menu network" "button manual" "address $SERVER" "button yes" quit
    finish client
    expect_line client "box: Невозможно соединиться с сервером: сервер отказал"
    local syns
    syns=$(netns_run server nft list chain inet syns input | grep -o 'packets [0-9]*' | cut -d' ' -f2)
    [ "$syns" -eq 2 ] || fail "the client tried to connect $syns times, not twice"
}

# A query from beyond the server's own network, as one from the internet
# through a forwarded port, gets no answer; one from its network (the
# router's side of it) does.
scenario_outsider() {
    netns_router
    netns_add_routed server 1 1
    netns_add_routed third 2 1
    local server=10.77.1.1
    start server "${SERVE[@]}" "sleep 5" quit
    await server "status: Ожидание соерника"
    netns_run router timeout 20 python3 "$here/datagrams.py" answered "$server" ||
        fail "the server did not answer its own network"
    third silent "$server" || fail "the server answered a query from another network"
    finish server
}

"scenario_$scenario"
echo "two copies, $scenario: ok"
