# Shell helpers for tests that run copies of the game: sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 10 s for a condition.
wait_until() {
    for _ in $(seq 100); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $1"
}

# The process $1 catches SIGTERM (bit 15 of the signals it catches): a copy
# still starting has not set its handler yet, and the signal would kill it.
catches_term() {
    local caught
    caught=$(awk '/^SigCgt:/{print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$caught" ] && (((16#$caught >> 14) & 1))
}

# Ends a copy as the session would, once it listens, and checks that it exits
# cleanly.
terminate() {
    wait_until "catches_term $1"
    kill -TERM "$1"
    local status=0
    timeout 10 tail --pid="$1" -f /dev/null || fail "copy $1 did not exit"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "copy $1 exited with $status"
}

source "$(dirname "${BASH_SOURCE[0]}")/private_network.sh"
