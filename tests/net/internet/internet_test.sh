#!/usr/bin/env bash
# Two real copies of the game (kelvora_driver) in different homes of a small
# internet made of network namespaces (internetns.sh) play a whole game: the
# server's home sits behind a NAT router, the other player is on the
# internet, behind a NAT of her own, or both have IPv6 alone. Usage:
# internet_test.sh <driver> <scenario>, the scenarios being the functions
# named scenario_* below. Exits 77 (skipped) without root or namespaces.
set -euo pipefail
driver=$(realpath "$1")
scenario=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../twocopies/netns.sh"
source "$here/internetns.sh"
work=$(mktemp -d)
trap 'netns_cleanup; internet_cleanup; rm -rf "$work"' EXIT
netns_require
export QT_QPA_PLATFORM=offscreen
source "$here/../twocopies/copies.sh"

ROUTER_WAN=11.77.0.1
HOME_NAME=home.kelvora.test

# Names resolve and the router is asked off the window's thread, which
# finish checks for every copy. How long a window was kept from beating
# ("stall:") stays in the logs for notes, never judged: a loaded machine
# holds any window back.

CAPTION="caption: Сетевая игра. IP компа:"
OUTSIDE="box: Игроки из интернета не смогут подключиться к этому серверу. Может помочь IPv6 или сервер у другого игрока"

# The home of the server: home behind router, on the internet at ROUTER_WAN.
make_home() {
    internet_home router home "$ROUTER_WAN/24" 77
    internet_wan router "$ROUTER_WAN/24" 11.77.0.254 hrouter
}

# A player on the internet that knows the home by name, and no other.
make_remote() {
    internet_host remote 20
    internet_names remote "$ROUTER_WAN $HOME_NAME"
    internet_name_server remote "${1:-nxdomain}"
    await_bound remote u 53
}

# A player behind a NAT of her own, which knows the home by name.
make_friend() {
    internet_home friendnat friend 11.77.0.30/24 78
    internet_wan friendnat 11.77.0.30/24 11.77.0.254 hfriendnat
    internet_names friend "$ROUTER_WAN $HOME_NAME"
}

# serve [router ports on|off] [the address the caption then offers]: steps
# of the home's copy, which serves one whole game.
serve() {
    local steps=(place "menu network" beat)
    [ "${1:-off}" = on ] && steps+=("button routerports")
    steps+=("button create")
    [ "${1:-off}" = on ] && steps+=("wait caption 30 ${2:-$ROUTER_WAN}")
    steps+=(stall "wait box 60 Присоединился игрок!" "autoplay 60" "wait box 30 Соединение разорвано"
        quit)
    printf '%s\n' "${steps[@]}"
}

# join <address>: steps of a copy that types the address and plays the game.
join() {
    printf '%s\n' place "menu network" "button manual" "address $1" beat "button yes" stall \
        "wait connected 10" "autoplay 60" quit
}

start_steps() { # <name> <steps, one a line>
    local name=$1 steps=()
    mapfile -t steps <<<"$2"
    start "$name" "${steps[@]}"
}

# The home's copy won and the other lost.
expect_whole_game() { # <server> <client>
    expect_count "$1" "^box: Присоединился игрок!" 1
    expect_count "$1" "^box: Поздаравляю. Ты выйграл." 1
    expect_count "$2" "^box: Можно начать играть" 1
    expect_count "$2" "^box: К сожалению ты проиграл." 1
    expect_count "$2" "^box: Невозможно соединиться" 0
}

# The router's forwards that miniupnpd made name the game's two ports.
expect_mapped() {
    local rules
    rules=$(internet_mappings router)
    grep -q "tcp dport 20001\|0x6 th dport 20001" <<<"$rules" || fail "no TCP forward: $rules"
    grep -q "udp dport 20000\|0x11 th dport 20000" <<<"$rules" || fail "no UDP forward: $rules"
}

expect_unmapped() {
    local rules
    rules=$(internet_mappings router)
    ! grep -q "dport 2000[01]" <<<"$rules" || fail "forwards left after quitting: $rules"
}

# With the check box on, the router opens the ports by UPnP; the friend
# behind her own NAT comes by the home's name; the forwards are gone once
# the game has quit.
scenario_upnp() {
    make_home
    make_friend
    internet_upnp router 77 yes "$work/miniupnpd.log"
    start_steps home "$(serve on)"
    await home "$CAPTION $ROUTER_WAN"
    expect_mapped
    start_steps friend "$(join "$HOME_NAME")"
    finish home
    finish friend
    expect_whole_game home friend
    expect_count home "^$OUTSIDE" 0
    expect_unmapped
}

# The router has no UPnP: NAT-PMP opens the ports, and a remote player
# types the home's outer IPv4 address.
scenario_natpmp() {
    make_home
    make_remote
    internet_upnp router 77 no "$work/miniupnpd.log"
    start_steps home "$(serve on)"
    await home "$CAPTION $ROUTER_WAN"
    expect_mapped
    start_steps remote "$(join "$ROUTER_WAN")"
    finish home
    finish remote
    expect_whole_game home remote
    expect_unmapped
}

# Only the TCP game port is forwarded by hand: the knock is dropped, and the
# connection is taken as the player all the same.
scenario_tcponly() {
    make_home
    make_remote
    internet_forward_tcp router 20001 192.168.77.10
    start_steps home "$(serve off)"
    await home "status: Ожидание соерника"
    start_steps remote "$(join "$HOME_NAME:20001")"
    finish home
    finish remote
    expect_whole_game home remote
}

# Nothing is forwarded: the player hears that the server does not answer;
# a name nobody knows is said to be unknown.
scenario_closed() {
    make_home
    make_remote
    start home place "menu network" "button create" "wait box 40 Присоединился игрок!" quit
    await home "status: Ожидание соерника"
    start remote place "menu network" "button manual" "address $HOME_NAME" beat "button yes" \
        "address nowhere.kelvora.test" "button yes" stall quit
    finish remote
    expect_line remote "box: Невозможно соединиться с сервером: сервер не отвечает"
    expect_line remote "box: Невозможно соединиться с сервером: нет такого имени"
    expect_count home "^box: Присоединился игрок!" 0
}

# The IPv6-only pair, with no IPv4 address at all: the server's caption
# shows its IPv6 address, and the other types it in brackets with the port,
# or its name.
play_ipv6() { # <what the friend types>
    internet_v6_host v6home a
    internet_v6_host v6friend b
    internet_names v6friend "2001:db8:77::a v6home.kelvora.test"
    start_steps v6home "$(serve off)"
    await v6home "status: Ожидание соерника"
    expect_line v6home "$CAPTION 2001:db8:77::a"
    start_steps v6friend "$(join "$1")"
    finish v6home
    finish v6friend
    expect_whole_game v6home v6friend
}

scenario_ipv6() { play_ipv6 "[2001:db8:77::a]:20001"; }

scenario_ipv6name() { play_ipv6 v6home.kelvora.test; }

# The home router's outer address is itself behind the carrier's NAT
# (100.64/10): the ports it opens reach nobody outside, and the player is
# told so once; the caption keeps the home's own address.
scenario_cgnat() {
    internet_home router home 100.64.0.2/24 77
    internet_ns carrier
    internet_link carrier wan hcarrier
    ip -n "${NETNS_PREFIX}carrier" addr add 11.77.0.40/24 dev wan
    ip -n "${NETNS_PREFIX}carrier" link add inner type veth peer name wan netns "${NETNS_PREFIX}router"
    ip -n "${NETNS_PREFIX}carrier" addr add 100.64.0.1/24 dev inner
    ip -n "${NETNS_PREFIX}carrier" link set inner up
    ip -n "${NETNS_PREFIX}router" link set wan up
    ip netns exec "${NETNS_PREFIX}carrier" sysctl -qw net.ipv4.ip_forward=1
    ip netns exec "${NETNS_PREFIX}carrier" nft add table ip carrier
    ip netns exec "${NETNS_PREFIX}carrier" nft add chain ip carrier post \
        '{ type nat hook postrouting priority 100; }'
    ip netns exec "${NETNS_PREFIX}carrier" nft add rule ip carrier post oifname wan masquerade
    internet_wan router 100.64.0.2/24 100.64.0.1
    internet_upnp router 77 yes "$work/miniupnpd.log"
    start home place "menu network" beat "button routerports" "button create" \
        "wait box 30 ${OUTSIDE#box: }" stall quit
    finish home
    expect_count home "^$OUTSIDE" 1
    expect_count home "^$CAPTION 100.64" 0
    expect_line home "$CAPTION 192.168.77.10"
}

# fake <log> <namespace> <role> <arguments...>: a role of the hostile router
# (fakerouter.py) in the namespace, its output in <log>.log; it runs longer
# than any copy may and ends with the namespace.
fake() {
    local log=$1 ns=$2
    shift 2
    netns_run "$ns" timeout 300 python3 "$here/fakerouter.py" "$@" >"$work/$log.log" 2>&1 &
    disown $!
}

# await_bound <namespace> <t|u> <port>: waits up to 5 s until a socket there
# holds the port.
await_bound() {
    for _ in $(seq 50); do
        [ -n "$(netns_run "$1" ss -Hln"$2" "sport = :$3")" ] && return 0
        sleep 0.1
    done
    fail "nothing holds port $3 in $1"
}

# await_count <name> <pattern> <count>: waits up to 30 s until the copy's
# (or the fake's) output has that many lines.
await_count() {
    for _ in $(seq 300); do
        [ "$(count "$1" "$2")" -ge "$3" ] && return 0
        sleep 0.1
    done
    fail "$1 printed '$2' fewer than $3 times"
}

# The copy in namespace home, by its process.
home_pid() {
    local pid
    for pid in $(ip netns pids "${NETNS_PREFIX}home"); do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = kelvora_driver ] && echo "$pid" && return 0
    done
    fail "no copy runs in home"
}

# finish_timed <name>: finish, and the figure of how long the copy took to
# end from the moment it was told to (its quit step, or a signal at $1.told).
finish_timed() {
    local from
    for _ in $(seq $((LIMIT * 100))); do
        [ -e "$work/$1.told" ] || grep -q "^step: quit" "$work/$1.log" && break
        sleep 0.01
    done
    from=$(date +%s%N)
    for _ in $(seq $((LIMIT * 100))); do
        [ -e "$work/$1.status" ] && break
        sleep 0.01
    done
    echo "copy $1 ended $((($(date +%s%N) - from) / 1000000)) ms after it was told to quit"
    finish "$1"
}

HOME_ROUTER=192.168.77.1
HOME_HOST=192.168.77.10

# The router answers the search twice: a description at a port that drops
# every packet, and one that drips a byte a second for longer than any copy
# may run. The game quits at once all the same.
scenario_routerdrip() {
    LIMIT=40
    make_home
    netns_run router nft add rule inet kelvora input iifname lan tcp dport 5001 drop
    fake http router http "$HOME_ROUTER" 5000 drip
    await_bound router t 5000
    fake ssdp router ssdp "$HOME_ROUTER" "http://$HOME_ROUTER:5001/dead.xml" \
        "http://$HOME_ROUTER:5000/rootDesc.xml"
    await_bound router u 1900
    start home place "menu network" "button routerports" "button create" "sleep 3" quit
    await http "description asked"
    finish_timed home
}

# A description without end: the game reads no more of it than a router's
# description can be, tells the player the router opened nothing, and ends
# on SIGTERM at once.
scenario_routerendless() {
    LIMIT=40
    make_home
    fake http router http "$HOME_ROUTER" 5000 endless
    await_bound router t 5000
    fake ssdp router ssdp "$HOME_ROUTER" "http://$HOME_ROUTER:5000/rootDesc.xml"
    await_bound router u 1900
    start home place "menu network" "button routerports" "button create" \
        "wait box 30 ${OUTSIDE#box: }" "sleep 60" quit
    await home "^$OUTSIDE"
    local pid
    pid=$(home_pid)
    echo "copy home at most $(awk '/VmHWM/ { print $2 }' "/proc/$pid/status") kB after the endless description"
    touch "$work/home.told"
    kill -TERM "$pid"
    finish_timed home
}

# A router that forwards the ports at once and answers a delete a byte a
# second: quitting gives the deletes a second, and what is left ends with
# its lease.
scenario_routerslowdelete() {
    LIMIT=40
    make_home
    fake http router http "$HOME_ROUTER" 5000 slowdelete
    await_bound router t 5000
    fake ssdp router ssdp "$HOME_ROUTER" "http://$HOME_ROUTER:5000/rootDesc.xml"
    await_bound router u 1900
    start home place "menu network" "button routerports" "button create" \
        "wait caption 30 $ROUTER_WAN" quit
    finish_timed home
    expect_line http "asked AddPortMapping"
    expect_line http "delete asked"
}

# A stranger on the home network and the router itself answer the search
# with a description at the game's own port: neither is taken, so the
# server never mistakes its own request for a player.
scenario_routerforged() {
    make_home
    ip -n "${NETNS_PREFIX}router" addr add 192.168.77.2/24 dev lan
    fake stranger router ssdp 192.168.77.2 "http://$HOME_HOST:20001/rootDesc.xml"
    fake forged router ssdp "$HOME_ROUTER" "http://$HOME_HOST:20001/"
    await_bound router u 1900
    start home place "menu network" "button routerports" "button create" \
        "wait box 30 ${OUTSIDE#box: }" "sleep 2" quit
    finish home
    expect_line stranger "search from $HOME_HOST"
    expect_count home "^box: Присоединился игрок!" 0
    expect_count home "^box: Соединение разорвано" 0
    expect_count home "^$OUTSIDE" 1
}

# A NAT-PMP router that forwards port 40001 to the game port, for 4 s at a
# time, with junk before every answer: the caption offers the port really
# forwarded and the lease is renewed in time; a refused renewal is told and
# tried again; a remote player comes through the port offered.
scenario_natpmpgrant() {
    make_home
    make_remote
    netns_run router nft add rule inet kelvora prerouting iifname wan tcp dport 40001 \
        dnat ip to "$HOME_HOST:20001"
    netns_run router nft add rule inet kelvora forward iifname wan ip daddr "$HOME_HOST" \
        tcp dport 20001 accept
    fake natpmp router natpmp "$HOME_ROUTER" "$ROUTER_WAN" 20000 4 "$work/refuse"
    await_bound router u 5351
    start_steps home "$(serve on "$ROUTER_WAN:40001")"
    await home "^$CAPTION $ROUTER_WAN:40001"
    await_count natpmp "^map tcp 20001 3600 $" 3
    touch "$work/refuse"
    await home "^$OUTSIDE"
    await home "^$CAPTION $HOME_HOST"
    rm "$work/refuse"
    await_count home "^$CAPTION $ROUTER_WAN:40001" 2
    start_steps remote "$(join "$ROUTER_WAN:40001")"
    finish home
    finish remote
    expect_whole_game home remote
}

HOME_V6=2001:db8:78::10
CLOSED_V6="box: Игроки из интернета не смогут подключиться к этому серверу: роутер держит IPv6-адрес этого компьютера закрытым. Может помочь сервер у другого игрока"

# The home of the server with IPv6 of its own behind its router, whose
# outer IPv4 address is the carrier's (100.64/10), so that players from the
# internet may reach the home over IPv6 alone.
make_v6home() {
    internet_home router home 100.64.0.2/24 77
    internet_wan router 100.64.0.2/24 100.64.0.1 hrouter
    internet_home_ipv6 router home
}

# A player on the internet with IPv6 alone.
make_v6remote() {
    internet_v6_host v6remote c
    netns_run v6remote ip -6 route add 2001:db8:78::/64 via 2001:db8:77::1
}

# reaches <namespace> <address> <port>: a TCP connection from the namespace
# gets through within 3 s.
reaches() {
    netns_run "$1" timeout 3 bash -c "exec 3<>/dev/tcp/$2/$3" 2>/dev/null
}

# The router's firewall keeps the home's IPv6 closed: a server that does not
# ask the router offers the home address, and a player on the internet
# cannot reach its IPv6 address; one that asks gets pinholes from miniupnpd
# by PCP, offers its IPv6 address, and the player comes through it. The
# pinholes are gone once the game has quit.
scenario_pinhole() {
    make_v6home
    make_v6remote
    internet_upnp router 77 yes "$work/miniupnpd.log" ipv6
    await_bound router u 5351
    start home place "menu network" "button create" "sleep 6" quit
    await home "status: Ожидание соерника"
    ! reaches v6remote "$HOME_V6" 20001 || fail "the home's IPv6 was open before the game asked"
    finish home
    expect_line home "$CAPTION 192.168.77.10"
    expect_count home "^$CAPTION $HOME_V6" 0
    rm "$work/home.status"
    start_steps home "$(serve on "$HOME_V6")"
    await home "^$CAPTION $HOME_V6"
    # The rules are read whole before they are searched: under pipefail a
    # grep -q that ends at its match can leave nft writing into a closed
    # pipe, and the pipeline then fails (or, negated, passes) whatever it
    # found. The router may also answer the grant a moment before its rule
    # stands (a whole run once found the rule only when it failed).
    local rules _
    for _ in $(seq 50); do
        rules=$(internet_pinholes router)
        grep -q "dport 20001 .*0x20010db8007800000000000000000010" <<<"$rules" && break
        sleep 0.1
    done
    grep -q "dport 20001 .*0x20010db8007800000000000000000010" <<<"$rules" ||
        fail "no pinhole: $rules"
    start_steps v6remote "$(join "[$HOME_V6]:20001")"
    finish home
    finish v6remote
    expect_whole_game home v6remote
    expect_count home "^$CLOSED_V6" 0
    expect_count home "^$OUTSIDE" 0
    rules=$(internet_pinholes router)
    ! grep -q "dport 2000[01]" <<<"$rules" || fail "pinholes left after quitting: $rules"
}

# A router that grants the pinholes by PCP for 4 s at a time, with junk
# before every answer, then refuses them: the caption offers the IPv6
# address while they are open and they are renewed in time; the refusal is
# told and the home address offered; a grant again offers the IPv6 address
# again; quitting deletes them.
scenario_pinholerefused() {
    make_v6home
    fake pcp router pcp fe80::1 lan 4 "$work/refuse"
    await_bound router u 5351
    start home place "menu network" beat "button routerports" "button create" \
        "wait caption 30 $HOME_V6" "wait box 60 ${CLOSED_V6#box: }" "wait caption 60 $HOME_V6" \
        stall quit
    await home "^$CAPTION $HOME_V6"
    await_count pcp "^map tcp 20001 3600 $HOME_V6 $" 3
    touch "$work/refuse"
    await home "^$CLOSED_V6"
    await home "^$CAPTION 192.168.77.10"
    rm "$work/refuse"
    finish home
    expect_count home "^$CAPTION $HOME_V6" 2
    expect_count home "^$OUTSIDE" 0
    expect_line pcp "map udp 20000 3600 $HOME_V6 "
    expect_line pcp "map tcp 20001 0 $HOME_V6 "
}

# An IGD behind a carrier's NAT tells that its IPv6 firewall is open (as it
# is): the caption offers the home's IPv6 address though no pinhole was
# granted, and a player on the internet comes through it.
scenario_openfirewall() {
    make_v6home
    make_v6remote
    netns_run router nft add rule inet kelvora forward iifname wan ip6 daddr "$HOME_V6" accept
    fake http router http "$HOME_ROUTER" 5000 openfirewall
    await_bound router t 5000
    fake ssdp router ssdp "$HOME_ROUTER" "http://$HOME_ROUTER:5000/rootDesc.xml"
    await_bound router u 1900
    start_steps home "$(serve on "$HOME_V6")"
    await home "^$CAPTION $HOME_V6"
    start_steps v6remote "$(join "[$HOME_V6]:20001")"
    finish home
    finish v6remote
    expect_whole_game home v6remote
    expect_line http "asked GetFirewallStatus"
    expect_count home "^$CLOSED_V6" 0
}

# The name server never answers: the player hears so, not that the name
# is unknown.
scenario_silentdns() {
    make_remote silent
    start remote place "menu network" "button manual" "address nowhere.kelvora.test" "button yes" \
        quit
    finish remote
    expect_line remote "box: Невозможно соединиться с сервером: сервер имён не отвечает"
}

"scenario_$scenario"
echo "internet, $scenario: ok"
