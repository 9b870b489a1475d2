# Private networks for the two-copy tests: a hub namespace holding a bridge,
# and one namespace per copy joined to it by a veth pair, with an address in
# 10.77.0.0/24. Nothing is made in the caller's own network namespace.
# Source it; it removes everything it made when the shell exits.

NETNS_PREFIX="kv$$"
NETNS_HUB="${NETNS_PREFIX}hub"
NETNS_MADE=()

netns_cleanup() {
    local ns
    for ns in "${NETNS_MADE[@]}"; do
        ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
        ip netns del "$ns" 2>/dev/null || true
    done
    NETNS_MADE=()
}

# Exits with 77 (skipped) when namespaces cannot be made here.
netns_require() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIPPED: the two-copy tests make network namespaces and need root" >&2
        exit 77
    fi
    # Namespaces named with this shell's PID were left by a run killed before
    # its clean-up, whose PID the system has given again: nobody's now.
    local stale
    for stale in $(ip netns list 2>/dev/null | awk -v made="^${NETNS_PREFIX}[a-z]" '$1 ~ made { print $1 }'); do
        ip netns pids "$stale" 2>/dev/null | xargs -r kill -9 2>/dev/null || true
        ip netns del "$stale" 2>/dev/null || true
    done
    if ! ip netns add "$NETNS_HUB" 2>/dev/null; then
        echo "SKIPPED: network namespaces are not available here" >&2
        exit 77
    fi
    NETNS_MADE+=("$NETNS_HUB")
    ip -n "$NETNS_HUB" link add br0 type bridge
    ip -n "$NETNS_HUB" link set br0 up
}

# netns_add <name> <last octet>: a namespace kv<pid><name> at 10.77.0.<octet>.
netns_add() {
    local ns="${NETNS_PREFIX}$1"
    ip netns add "$ns"
    NETNS_MADE+=("$ns")
    ip -n "$NETNS_HUB" link add "v$1" type veth peer name eth0 netns "$ns"
    ip -n "$NETNS_HUB" link set "v$1" master br0 up
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "10.77.0.$2/24" dev eth0
    ip -n "$ns" link set eth0 up
}

# netns_run <name> <command...>
netns_run() {
    local ns="${NETNS_PREFIX}$1"
    shift
    ip netns exec "$ns" "$@"
}

# netns_router: a namespace that forwards between the subnets that
# netns_add_routed makes; datagrams to the discovery group stay on each side.
netns_router() {
    local ns="${NETNS_PREFIX}router"
    ip netns add "$ns"
    NETNS_MADE+=("$ns")
    ip -n "$ns" link set lo up
    ip netns exec "$ns" sysctl -qw net.ipv4.ip_forward=1
}

# netns_add_routed <name> <subnet> <last octet>: a namespace kv<pid><name> at
# 10.77.<subnet>.<octet>/24, whose only way out is the router at
# 10.77.<subnet>.254.
netns_add_routed() {
    local ns="${NETNS_PREFIX}$1" router="${NETNS_PREFIX}router"
    ip netns add "$ns"
    NETNS_MADE+=("$ns")
    ip -n "$router" link add "r$1" type veth peer name eth0 netns "$ns"
    ip -n "$router" addr add "10.77.$2.254/24" dev "r$1"
    ip -n "$router" link set "r$1" up
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "10.77.$2.$3/24" dev eth0
    ip -n "$ns" link set eth0 up
    ip -n "$ns" route add default via "10.77.$2.254"
}

# netns_cut <name>: from now on the namespace drops every packet that reaches
# it over its link, as when a cable is pulled.
netns_cut() {
    netns_run "$1" nft -f - <<'RULES'
table inet cut {
    chain input {
        type filter hook input priority 0;
        iifname "eth0" drop
    }
}
RULES
}

# netns_lose_one_in_five <name>: the namespace drops every fifth packet that
# reaches it over its link, datagrams and connections alike. Not at random:
# after each loss TCP waits twice as long before it sends again, so a run of
# losses that chance allows leaves a living peer's bytes unacknowledged for
# longer than a game gives a peer that has vanished.
netns_lose_one_in_five() {
    netns_run "$1" nft -f - <<'RULES'
table inet loss {
    chain input {
        type filter hook input priority 0;
        iifname "eth0" numgen inc mod 5 0 drop
    }
}
RULES
}
