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
