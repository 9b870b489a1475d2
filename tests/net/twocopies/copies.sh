# Running copies of the game (kelvora_driver) in network namespaces and
# reading what each printed. Source it after netns.sh, with $driver, $work
# and $scenario set.

LIMIT=150 # seconds any one copy may run

fail() {
    echo "FAIL ($scenario): $*" >&2
    for log in "$work"/*.log; do
        echo "--- $(basename "$log")" >&2
        cat "$log" >&2
    done
    exit 1
}

# start <name> <steps...>: a copy in namespace <name>, its output in <name>.log.
start() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    # Each copy remembers its choices in a configuration folder of its own.
    (cd "$work/$name" && XDG_CONFIG_HOME="$work/$name/config" \
        netns_run "$name" timeout "$LIMIT" "$driver" "$@" >"$work/$name.log" 2>&1;
     echo $? >"$work/$name.status") &
}

# finish <name>: waits for the copy and checks that its script ran through
# and that its window's own thread never waited on the network: the driver
# says so each time it resolved a name or waited on an internet socket.
finish() {
    local status
    for _ in $(seq $((LIMIT * 10))); do
        [ -e "$work/$1.status" ] && break
        sleep 0.1
    done
    status=$(cat "$work/$1.status" 2>/dev/null || echo none)
    [ "$status" = 0 ] || fail "copy $1 ended with $status"
    [ "$(count "$1" "^window thread: ")" -eq 0 ] || fail "copy $1's window waited on the network"
}

# await <name> <pattern>: waits up to 30 s for a line of the copy's output.
await() {
    for _ in $(seq 300); do
        grep -q -- "$2" "$work/$1.log" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "copy $1 never printed: $2"
}

count() { grep -c -- "$2" "$work/$1.log" || true; }

expect_count() { # <name> <pattern> <count>
    local n
    n=$(count "$1" "$2")
    [ "$n" -eq "$3" ] || fail "copy $1 printed '$2' $n times, not $3"
}

expect_line() { grep -qx -- "$2" "$work/$1.log" || fail "copy $1 did not print: $2"; }
