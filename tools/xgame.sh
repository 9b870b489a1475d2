# Sourced by the scripts that play the real game under Xvfb with xdotool:
# reads their arguments [OUTPUT_DIR] [KELVORA_BINARY], starts an X server on
# a display of its own, and gives the helpers below. Everything it started
# goes when the script ends.
# With KELVORA_SCALE set (2, 1.5, ...) the screen is that much larger and the
# game runs at that Qt scale factor. A script may set screen_size (WxH at
# scale 1) before it sources this, and $compositor to a process to end too.
set -euo pipefail
scale=${KELVORA_SCALE:-1}
screen_size=${screen_size:-1024x768}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
kelvora=$(realpath "${2:-$root/build/default/game/kelvora}")
mkdir -p "$out"
work=$(mktemp -d)
display=":$((100 + RANDOM % 800))"

cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A stopped script (a test's timeout) cleans up too.
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*" >&2; exit 1; }
# The first visible window whose name matches the pattern $1, waiting up to
# $2 tenths of a second for it; nothing when none came up.
await_window() {
    local found=""
    for _ in $(seq "$2"); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

Xvfb "$display" -screen 0 "$(awk -v s="$scale" -v size="$screen_size" \
    'BEGIN{split(size, d, "x"); printf "%dx%d", d[1] * s, d[2] * s}')x24" \
    -nolisten tcp >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# Starts openbox, which gives the focus back after a message box as a
# desktop does; a window mapped before it is up would stay unmanaged.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 & wm=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# Starts the game in a fresh directory and waits for its window ($window).
start_game() {
    cd "$work"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$kelvora" & game=$!
    window=$(await_window '^Kelvora' 100)
    [ -n "$window" ] || fail "the game window did not appear"
    sleep 1
}

# Saves what the game window shows as $out/$1.
shot() { import -window root -crop "$(xwininfo -id "$window" | awk '/Width/{w=$2}/Height/{h=$2}/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print w"x"h"+"x"+"y}')" "$out/$1"; }

# Waits up to five seconds for the game to end on its own, as after its close
# button; then checks that it ended well and created "Data.dat" (written only
# when a row is added).
await_game_end() {
    for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null && fail "the game did not end on $1"
    wait "$game" || fail "the game exited with an error"
    game=""
    [ -f Data.dat ] || fail "Data.dat was not created"
}
