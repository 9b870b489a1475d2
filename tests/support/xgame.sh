# Sourced by the scripts that play the real game under Xvfb with xdotool:
# reads their arguments [OUTPUT_DIR] [KELVORA_BINARY], starts an X server on
# a display of its own, and gives the helpers below. Everything it started
# goes when the script ends.
# With KELVORA_SCALE set (2, 1.5, ...) the screen is that much larger and the
# game runs at that Qt scale factor. A script may set screen_size (WxH at
# scale 1) before it sources this, and $compositor to a process to end too.
set -euo pipefail
# Leaks are the offscreen tests' to find: at the exit of a sanitizer build on
# a real X server the leak checker meets a torn thread-local block that a
# desktop library leaves behind, and crashes.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
scale=${KELVORA_SCALE:-1}
screen_size=${screen_size:-1024x768}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
kelvora=$(realpath "${2:-$root/build/default/app/kelvora}")
mkdir -p "$out"
work=$(mktemp -d)
source "$root/tests/support/no_session_bus.sh" "$work"
# The game remembers choices in the user's configuration: a run here keeps them
# to itself.
export XDG_CONFIG_HOME="$work/config"
# The game speaks the desktop's language: a run here speaks the game's own,
# Russian, as on a C locale, unless the script asks for another with
# KELVORA_LANG (LANG's form, such as en_US.UTF-8).
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG="${KELVORA_LANG:-C.UTF-8}"

# Ends a process and waits for it, five seconds at most before it is killed,
# so that nothing still writes into the work folder as it is removed.
end_process() {
    [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
    (sleep 5 && kill -KILL "$1") >/dev/null 2>&1 &
    local killer=$!
    wait "$1" 2>/dev/null || true
    kill "$killer" 2>/dev/null || true
}
cleanup() {
    end_process "${game:-}"
    end_process "${wm:-}"
    end_process "${compositor:-}"
    end_process "${xvfb:-}"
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

# The server picks a free display itself and names it once it is ready: a
# display picked here could be another script's, with its windows. It does
# not reset when its last client leaves (the check below is one): a client
# that connects during a reset is cut off, and the game then ends at start.
Xvfb -displayfd 3 -screen 0 "$(awk -v s="$scale" -v size="$screen_size" \
    'BEGIN{split(size, d, "x"); printf "%dx%d", d[1] * s, d[2] * s}')x24" \
    -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"

# Starts openbox, which gives the focus back after a message box as a
# desktop does, and waits until it runs the command it runs once it has
# started: a window mapped before would stay unmanaged, and one mapped while
# it still starts shows late.
start_window_manager() {
    openbox --sm-disable --startup "touch $work/wm-started" >/dev/null 2>&1 & wm=$!
    for _ in $(seq 300); do
        [ -e "$work/wm-started" ] && return 0
        sleep 0.1
    done
    fail "the window manager did not start"
}

# Waits up to ten seconds until the keyboard's focus is in window $1: keys go
# where the focus is, and a window manager on a loaded machine moves it late.
await_focus() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the focus did not come to window $1"
}

# Starts tint2, a panel at the bottom of the screen, as on a desktop; the
# window manager (started first) leaves the rest of the screen to windows.
start_panel() {
    tint2 >/dev/null 2>&1 &
    local height screen_height
    screen_height=$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[2]}')
    for _ in $(seq 50); do
        height=$(xprop -root _NET_WORKAREA 2>/dev/null | awk -F', ' '/=/{print $4}')
        [ -n "$height" ] && [ "$height" != "$screen_height" ] && break
        sleep 0.1
    done
}

# Run before start_game, the game has a network of its own where that can be
# had, so that its start-up query to the discovery group stays on this host.
# A client in another network reaches the X server only by the socket file
# /tmp/.X11-unix/X<display> (the abstract socket that clients here use stays
# in this network), and any X server that starts looking for a free display
# while ours runs removes that file: it binds the name, fails on the
# abstract socket that ours holds, and unlinks what it bound. So the game
# sees, in a mount namespace of its own, a folder of ours in place of
# /tmp/.X11-unix, where a hard link to our server's socket stays put.
game_wrapper=()
in_private_network() {
    unshare --net --mount true 2>/dev/null || return 0
    local sockets="$work/x11-sockets" display=${DISPLAY#:}
    mkdir "$sockets"
    ln "/tmp/.X11-unix/X$display" "$sockets/X$display" ||
        fail "the socket file of the X server on $DISPLAY went away"
    game_wrapper=(unshare --net --mount sh -c 'mount --bind "$0" /tmp/.X11-unix && exec "$@"'
        "$sockets")
    "${game_wrapper[@]}" xdpyinfo >/dev/null 2>&1 ||
        fail "the X server on $DISPLAY does not answer in a network of its own"
}

# Starts the game in a fresh directory and waits for its window ($window).
start_game() {
    cd "$work"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "${game_wrapper[@]}" "$kelvora" & game=$!
    window=$(await_window '^Kelvora' 100)
    if [ -z "$window" ]; then
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window appeared"
        fail "the game window did not appear"
    fi
    sleep 1
}

# The game's message box, when one is shown.
box() { xdotool search --onlyvisible --name '^Kelvora$' 2>/dev/null | head -n 1 || true; }

# Fires at every cell of the enemy board in turn, through the script's own
# fire_at COL ROW, until a message box ends the game; fails with $1 (what did
# not end) when none does. The box is left open.
fire_until_the_end() {
    local r c
    for r in $(seq 0 9); do
        for c in $(seq 0 9); do
            fire_at "$c" "$r"
            [ -n "$(box)" ] && return 0
        done
    done
    sleep 1
    [ -n "$(box)" ] || fail "$1 did not end after every cell was fired at"
}

# Closes the end box and, after a win, the name dialog unanswered; the focus
# is back in the game window then (a window manager is needed).
close_the_end() {
    local up name
    up=$(box)
    [ -n "$up" ] || fail "no end box to close"
    await_focus "$up"
    key Return                                   # the message with the rating
    await_focus_leaving "$up"
    name=$(await_window '^Запись результата$' 10)
    if [ -n "$name" ]; then                      # a win offers the name dialog
        await_focus "$name"
        key Escape
    fi
    await_focus "$window"
}

# Waits up to ten seconds until the keyboard's focus has left window $1.
await_focus_leaving() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" != "$1" ] && return 0
        sleep 0.1
    done
    fail "the focus stayed in window $1"
}

# Saves what the game window shows as $out/$1; with X Y W H, only that
# rectangle of its client area, as the file $1.
shot() {
    local w h x y
    read -r w h x y < <(xwininfo -id "$window" | awk '/Width/{w=$2}/Height/{h=$2}
        /Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}END{print w, h, x, y}')
    if [ $# -ge 5 ]; then
        import -window root -crop "${4}x${5}+$((x + $2))+$((y + $3))" +repage "$1"
    else
        import -window root -crop "${w}x${h}+${x}+${y}" "$out/$1"
    fi
}

# A coordinate of the game window's client area in the screen's pixels, at
# the scale the game runs at.
device() { awk -v s="$scale" -v v="$1" 'BEGIN{printf "%d", v * s + s / 2}'; }
# Moves to (x, y) of the game window's client area by way of a neighbouring
# pixel, so that the window under the pointer hears a move, as it would from
# a real mouse.
at() {
    xdotool mousemove --window "$window" "$(device $(($1 - 1)))" "$(device $(($2 - 1)))"
    xdotool mousemove --window "$window" "$(device "$1")" "$(device "$2")"
    sleep 0.25
}
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.2; }
# Straight there in one move, as a tap, a pen or a remote pointer goes.
jump() { xdotool mousemove --window "$window" "$(device "$1")" "$(device "$2")"; sleep 0.25; }
jump_click() {
    xdotool mousemove --window "$window" "$(device "$1")" "$(device "$2")" click 1
    sleep 0.3
}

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
