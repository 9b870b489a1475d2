#!/usr/bin/env bash
# Plays the real game on the Wayland platform under weston, nested in Xvfb
# with weston's X11 backend, as a player would with xdotool, and saves
# screenshots of the whole nested desktop as PNG files:
#   wayland-start.png     the window where weston put it
#   wayland-dragged.png   after a drag by the window's background, which the
#                         compositor carries out
#   wayland-placing.png   the fleet half placed by hand
#   wayland-playing.png   a game against the computer in progress
#   wayland-end.png       the message at the end of the game
#   wayland-minimise.png  after a press on the minimise key: weston has no
#                         task bar to bring a window back, so it stays
# Then it closes the game with its close key.
# With KELVORA_SCALE=2 weston's output has two device pixels to a pixel.
# Usage: tools/wayland_screenshots.sh [OUTPUT_DIR] [KELVORA_BINARY]
screen_size=1240x900 # weston's window of 1200 x 850 and a margin
source "$(dirname "$0")/../tests/support/xgame.sh"
runtime=$work/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=x11-backend.so --socket=kelvora --idle-time=0 --no-config \
    --width=1200 --height=850 --scale="$scale" >"$work/weston.log" 2>&1 & compositor=$!
for _ in $(seq 100); do [ -S "$runtime/kelvora" ] && break; sleep 0.1; done
[ -S "$runtime/kelvora" ] || fail "weston did not start"
sleep 1

cd "$work"
env -u DISPLAY WAYLAND_DISPLAY=kelvora QT_QPA_PLATFORM=wayland "$kelvora" & game=$!

# The whole nested desktop as $out/$1.
desktop_shot() { import -window root "$out/$1"; }
# The game's window on the nested desktop, as "x y", waiting up to ten
# seconds for it: the pixels of the window's background colour, which shows
# on all four of its edges, span the whole window once it is drawn.
find_window() {
    local size="$((483 * scale))x$((335 * scale))"
    for _ in $(seq 50); do
        import -window root "$work/find.png"
        convert "$work/find.png" -fill black +opaque "rgb(79,200,229)" -trim info: |
            awk -v size="$size" '$3 == size {split($4, g, "+"); print g[2], g[3]}' >"$work/found"
        [ -s "$work/found" ] && break
        sleep 0.2
    done
    cat "$work/found"
}
read -r ox oy <<<"$(find_window)"
[ -n "$ox" ] || fail "the game window did not appear"
# Moves to (x, y) of the window's client area by way of a neighbouring pixel.
at() {
    xdotool mousemove $((ox + ($1 - 1) * scale)) $((oy + ($2 - 1) * scale))
    xdotool mousemove $((ox + $1 * scale)) $((oy + $2 * scale))
    sleep 0.15
}
click() { at "$1" "$2"; xdotool click "${3:-1}"; sleep 0.15; }
own() { echo $((30 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }
enemy() { echo $((260 + $1 * 20 + 10)) $((100 + $2 * 20 + 10)); }
desktop_shot wayland-start.png

# A drag by the background below the boards, in small steps and then a jump.
at 240 325
xdotool mousedown 1
sleep 0.3 # the press reaches the game, which hands the move to weston
for i in $(seq 1 10); do at $((240 - 10 * i)) $((325 + 3 * i)); done
at 60 380
sleep 0.3
xdotool mouseup 1
sleep 0.5
read -r nx ny <<<"$(find_window)"
[ "$nx $ny" != "$ox $oy" ] || fail "the drag did not move the window"
ox=$nx
oy=$ny
desktop_shot wayland-dragged.png

click 50 44; at 51 45                        # "корабли": placing by hand
at $(own 0 0); click $(own 0 0) 3; click $(own 0 0)
for cell in "2 0" "4 0" "6 0" "8 0"; do click $(own $cell); done
at $(own 2 5)
desktop_shot wayland-placing.png
for cell in "2 5" "4 5" "6 5" "8 5" "0 8"; do click $(own $cell); done
click 291 52; at 292 53                      # "один игрок"
sleep 0.8
xdotool key Return                           # "Вы первым начнете???": yes
sleep 0.5
for row in $(seq 0 9); do
    for col in $(seq 0 9); do click $(enemy "$col" "$row"); done
    if [ "$row" = 4 ]; then at 240 320; desktop_shot wayland-playing.png; fi
done
sleep 0.5
desktop_shot wayland-end.png
xdotool key Return                           # the end message
sleep 0.5
xdotool key Return                           # the name of a champion, after a win
sleep 0.5
click 447 10                                 # the minimise key
at 240 320
sleep 0.5
desktop_shot wayland-minimise.png
read -r mx my <<<"$(find_window)"
[ "$mx $my" = "$ox $oy" ] || fail "the window went away on the minimise key"

click 480 2                                  # the close key
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on its close key"
wait "$game" || fail "the game exited with an error"
game=""
echo "screenshots in $out"
