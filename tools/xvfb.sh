# Sourced by the scripts that play the real game under Xvfb. It gives them a
# scratch folder $work and a clean-up at exit that ends what they started:
# the game ($game), a compositor ($compositor) and Xvfb, and removes $work
# and a runtime folder ($runtime).
#   start_xvfb WIDTHxHEIGHT  starts Xvfb on a display of its own with a screen
#                            of that size and exports DISPLAY
#   fail MESSAGE             ends the script with the message
work=$(mktemp -d)
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work" ${runtime:+"$runtime"}
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
start_xvfb() {
    local display=":$((100 + RANDOM % 800))"
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 & xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}
