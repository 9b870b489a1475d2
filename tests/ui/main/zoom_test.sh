#!/usr/bin/env bash
# The real window zoomed under Xvfb (1600 x 1200) with openbox and a tint2
# panel: the window manager is told the window's exact size, so a resize
# request leaves it whole; it opens centred in the area the panel leaves; a
# maximise request shows it at the largest zoom that fits, centred, and a
# restore takes it back; Ctrl+= steps to 1.5, 2 and 3 and Ctrl+0 back to 1;
# clicks land on the cells at every zoom; the zoom survives a restart; the
# side panel opens zoomed with F2. No screenshot holds the grey an unpainted
# window shows. Screenshots are kept for a person to look at:
#   zoom-resized.png zoom-maximised.png zoom-2.png zoom-3.png zoom-restarted.png
#   zoom-panel-2.png
# Usage: zoom_test.sh [OUTPUT_DIR] [KELVORA_BINARY]
screen_size=1600x1200
source "$(dirname "$0")/../../support/xgame.sh"
start_window_manager
start_panel
in_private_network
start_game

# x y width height of the game window on the screen.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
        /Width/{w=$2}/Height/{h=$2}END{print x, y, w, h}'
}
# The work area the panel leaves: x y width height.
read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | tr -d ',' | awk '{print $3, $4, $5, $6}')

expect_size() {
    local x y w h
    read -r x y w h < <(geometry)
    [ "$w $h" = "$1 $2" ] || fail "$3: the window is ${w}x${h}, not ${1}x${2}"
}
expect_centred() {
    local x y w h
    read -r x y w h < <(geometry)
    local cx=$((ax + (aw - w) / 2)) cy=$((ay + (ah - h) / 2))
    [ $((x - cx)) -ge -1 ] && [ $((x - cx)) -le 1 ] && [ $((y - cy)) -ge -1 ] &&
        [ $((y - cy)) -le 1 ] || fail "$1: the window is at $x,$y, not centred at $cx,$cy"
}
# Checks the screenshot $1 for the grey of an unpainted window.
expect_painted() {
    local grey
    grey=$(convert "$out/$1" -fill black +opaque 'rgb(240,240,240)' -format '%[fx:mean*w*h]' info:)
    [ "${grey%.*}" = 0 ] || fail "$1 shows $grey pixels of unpainted grey"
}
# Keys go to the focused window as a keyboard's would.
zoom_key() { xdotool key "$1"; sleep 0.6; }
# The colour of the pixel of the layout at ($1, $2) at zoom $3.
pixel() {
    local x y w h
    read -r x y w h < <(geometry)
    import -window root -crop "1x1+$(awk -v v="$1" -v z="$3" -v o="$x" 'BEGIN{printf "%d", o + (v + 0.5) * z}')+$(
        awk -v v="$2" -v z="$3" -v o="$y" 'BEGIN{printf "%d", o + (v + 0.5) * z}')" \
        -depth 8 txt:- | awk 'NR==2{print $3}'
}
# A click on the pixel of the layout at ($1, $2) at zoom $3, by way of a
# neighbouring pixel.
zclick() {
    local px py
    px=$(awk -v v="$1" -v z="$3" 'BEGIN{printf "%d", (v + 0.5) * z}')
    py=$(awk -v v="$2" -v z="$3" 'BEGIN{printf "%d", (v + 0.5) * z}')
    xdotool mousemove --window "$window" $((px - 1)) $((py - 1))
    xdotool mousemove --window "$window" "$px" "$py"
    sleep 0.2
    xdotool click 1
    sleep 0.3
}

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 483 by 335' <<<"$hints" && grep -q 'maximum size: 483 by 335' <<<"$hints" ||
    fail "the window manager is not told the exact size: $hints"
expect_centred "at the start"
echo "start: 483 x 335, centred in the work area, its size fixed for the window manager"

wmctrl -i -r "$window" -e 0,20,20,900,700
sleep 0.8
expect_size 483 335 "after a resize request"
shot zoom-resized.png
expect_painted zoom-resized.png
echo "a resize request leaves the window whole"

read -r x0 y0 _ _ < <(geometry)
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 0.8
expect_size 1449 1005 "maximised"
expect_centred "maximised"
shot zoom-maximised.png
expect_painted zoom-maximised.png
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 0.8
expect_size 483 335 "restored"
read -r x y _ _ < <(geometry)
[ "$x $y" = "$x0 $y0" ] || fail "restored at $x,$y, not back at $x0,$y0"
echo "maximised: zoom 3, centred; restored: back at $x0,$y0"

# Each zoom: the four-decker placed by a click on a1 shows on a1 to a4 and
# not on a5.
water=$(pixel 95 135 1)
zoom=1
for step in 1.5 2 3; do
    zoom_key ctrl+equal
    zoom=$step
    expect_size "$(awk -v z="$zoom" 'BEGIN{printf "%d", 483 * z + 0.5}')" \
        "$(awk -v z="$zoom" 'BEGIN{printf "%d", 335 * z + 0.5}')" "at zoom $zoom"
    zclick 50 44 "$zoom"          # корабли
    zclick 40 110 "$zoom"         # a1
    [ "$(pixel 75 110 "$zoom")" != "$water" ] || fail "at zoom $zoom the ship is not on a2..a4"
    [ "$(pixel 115 110 "$zoom")" = "$water" ] || fail "at zoom $zoom a5 is not water"
    echo "zoom $zoom: the click on a1 placed the four-decker there"
    case $zoom in 2 | 3)
        shot "zoom-$zoom.png"
        expect_painted "zoom-$zoom.png"
        ;;
    esac
done
zoom_key ctrl+equal
expect_size 1449 1005 "past the largest zoom"
zoom_key ctrl+0
expect_size 483 335 "after Ctrl+0"
zoom_key ctrl+minus
expect_size 483 335 "below 1"
echo "Ctrl+= goes no further than 3, Ctrl+0 back to 1"

zoom_key ctrl+equal
zoom_key ctrl+equal
expect_size 966 670 "at zoom 2"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || fail "the game exited with an error"
start_game
expect_size 966 670 "after a restart"
expect_centred "after a restart"
shot zoom-restarted.png
echo "the zoom of 2 survives a restart"

xdotool key F2
sleep 0.6
expect_size 1266 670 "with the side panel open at zoom 2"
shot zoom-panel-2.png
expect_painted zoom-panel-2.png
echo "F2 opens the side panel at zoom 2"
