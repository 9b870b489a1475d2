# Helpers for tests that play the real game window under Xvfb with xdotool,
# as a player would. Source it from a bash script run with `set -euo pipefail`;
# it works in a fresh directory of its own and ends everything it started
# when the script exits.
#   start_display [WINDOW_MANAGER...]  an X server on a display of its own,
#                                      with the programs given (openbox, tint2)
#   start_game KELVORA                 the game in the work directory; sets
#                                      $game (its process) and $window
#   at X Y / jump X Y / click X Y [BUTTON] / jump_click X Y
#                                      the pointer over the game window
#   shot FILE [X Y W H]                a screenshot of the game window, or of a
#                                      rectangle of it
#   pixels_differ A B                  true when two pictures differ

xsession_work=$(mktemp -d)
xsession_pids=()
game=""
window=""

xsession_cleanup() {
    local pid
    for pid in "${game:-}" "${xsession_pids[@]}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$xsession_work"
}
trap xsession_cleanup EXIT
cd "$xsession_work"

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

start_display() {
    local display=":$((100 + RANDOM % 800))"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xsession_pids+=($!)
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
    local program
    for program in "$@"; do
        "$program" >/dev/null 2>&1 &
        xsession_pids+=($!)
    done
    [ $# -eq 0 ] || sleep 1.5
}

# In a network of its own where that can be had, so that its start-up query
# to the discovery group stays on this host; unshare execs the game, so $!
# is the game's own process.
start_game() {
    local private_network=()
    if unshare --net true 2>/dev/null; then
        private_network=(unshare --net)
    fi
    QT_QPA_PLATFORM=xcb "${private_network[@]}" "$1" &
    game=$!
    window=$(await_window '^Kelvora ' 100)
    [ -n "$window" ] || fail "the game window did not appear"
    sleep 1
}

# By way of a neighbouring pixel, so that the window under the pointer hears
# a move, as it would from a mouse moved by hand.
at() {
    xdotool mousemove --window "$window" $(($1 - 1)) $(($2 - 1))
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.25
}
# Straight there in one move, as a tap, a pen or a remote pointer goes.
jump() { xdotool mousemove --window "$window" "$1" "$2"; sleep 0.25; }
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.2; }
jump_click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

shot() {
    local geometry
    geometry=$(xwininfo -id "$window" | awk '/Width/{w=$2}/Height/{h=$2}
        /Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print w" "h" "x" "y}')
    read -r w h x y <<<"$geometry"
    if [ $# -ge 5 ]; then
        w=$4 h=$5 x=$((x + $2)) y=$((y + $3))
    fi
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
}

pixels_differ() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "${count%% *}" != "0" ]
}
