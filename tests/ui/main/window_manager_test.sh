#!/usr/bin/env bash
# The real game under Xvfb with openbox and a tint2 panel at the bottom of the
# screen, as a player's desktop is, or on a bare X server: its dialogs and
# boxes are transient dialogs of the game window (no taskbar entry, a fixed
# size, centred over the game), and with the panel, dragging the game snaps
# it to the area the panel leaves free, so the panel never hides the
# counters. Screenshots are kept for a person to look at.
# Usage: window_manager_test.sh [OUTPUT_DIR] [KELVORA_BINARY] [bare]
source "$(dirname "$0")/../../support/xgame.sh"
bare=${3:-}
if [ -z "$bare" ]; then
    start_window_manager
    start_panel
fi
in_private_network
start_game

# The frame of a window as the window manager drew it: x y width height.
frame_of() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4}/Width/{w=$2}/Height/{h=$2}END{print x, y, w, h}')
    # No window manager, no frame.
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
        awk '/=/{print $3, $4, $5, $6; next}{print 0, 0, 0, 0}')
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Checks that window $1 (named $2) is a transient dialog of the game, kept
# off the taskbar, of a fixed size and centred over the game window.
expect_owned() {
    xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")" ||
        fail "$2 is no transient of the game window"
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        fail "$2 gets a taskbar entry"
    local hints
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    [ "$(grep 'minimum size' <<<"$hints" | awk '{print $4, $6}')" = \
      "$(grep 'maximum size' <<<"$hints" | awk '{print $4, $6}')" ] || fail "$2 can be resized"
    local gx gy gw gh dx dy dw dh
    read -r gx gy gw gh < <(frame_of "$window")
    read -r dx dy dw dh < <(frame_of "$1")
    local cx=$(((2 * gx + gw - dw) / 2)) cy=$(((2 * gy + gh - dh) / 2))
    [ "$dx" -ge $((cx - 1)) ] && [ "$dx" -le $((cx + 1)) ] &&
        [ "$dy" -ge $((cy - 1)) ] && [ "$dy" -le $((cy + 1)) ] ||
        fail "$2 is at $dx,$dy, not centred over the game at $cx,$cy"
    echo "$2: a transient dialog of the game, centred over it"
}

# Clicks the picture button at ($1, $2), checks the window named by the
# pattern $3 ($4 to the reader) that comes up, keeps a screenshot as $5 and
# closes the window with the key $6.
open_and_check() {
    click "$1" "$2"
    local up
    up=$(await_window "$3" 50)
    [ -n "$up" ] || fail "$4 did not come up"
    sleep 0.5
    expect_owned "$up" "$4"
    shot "wm${bare:+-bare}-$5.png"
    xdotool windowfocus --sync "$up" key "$6"
    sleep 0.3
}

open_and_check 421 51 '^Об авторе$' "the About dialog" about Escape      # "хэлп"
open_and_check 291 52 '^Kelvora$' "the box" box Return                  # "один игрок", no fleet
[ -z "$bare" ] || exit 0

# A reopened dialog takes its first click, one that comes with the jump of
# the pointer onto it too: "сеть", "Выход", "сеть" again, then one click on
# "Подкл.вручную" shows the address field where the list was, and the dialog
# has the keys. A capture held by the picture button once took that click.
click 50 44                                  # "корабли"
xdotool key a; sleep 0.3                     # the fleet at random
click 160 52                                 # "сеть"
network=$(await_window 'IP' 50)
[ -n "$network" ] || fail "the network dialog did not come up"
sleep 0.5
# A point of the dialog's client area, in screen pixels.
in_dialog() {
    xwininfo -id "$network" | awk -v x="$1" -v y="$2" '/Absolute upper-left X/{ox=$4}
        /Absolute upper-left Y/{oy=$4}END{print ox + x, oy + y}'
}
xdotool mousemove $(in_dialog 225 111) click 1; sleep 0.5 # "Выход"
click 160 52
[ -n "$(await_window 'IP' 50)" ] || fail "the network dialog did not come up again"
sleep 0.5
list_face=$(import -window "$network" -crop 170x60+10+20 +repage -depth 8 rgb:- | md5sum)
xdotool mousemove $(in_dialog 225 67) click 1; sleep 0.5 # "Подкл.вручную", at once
await_focus "$network"
[ "$(import -window "$network" -crop 170x60+10+20 +repage -depth 8 rgb:- | md5sum)" != "$list_face" ] ||
    fail "the first click on the reopened dialog was lost"
shot wm-network-reopened.png
echo "the reopened network dialog took its first click"
xdotool mousemove $(in_dialog 225 111) click 1; sleep 0.3 # "Выход"

# Dragged by its background until its bottom edge is 5 pixels into the panel.
read -r _ _ _ area_height < <(xprop -root _NET_WORKAREA | tr -d ',' | awk '{print $3, $4, $5, $6}')
[ "$area_height" -lt 768 ] || fail "the panel leaves the whole screen free"
read -r top_x top_y _ height < <(frame_of "$window")
at 240 325
xdotool mousedown 1
pointer_y=$((top_y + 325))
target_y=$((pointer_y + area_height + 5 - (top_y + height)))
while [ "$pointer_y" -lt "$target_y" ]; do
    pointer_y=$((pointer_y + 20 < target_y ? pointer_y + 20 : target_y))
    xdotool mousemove $((top_x + 240)) "$pointer_y"
    sleep 0.05
done
sleep 0.3
xdotool mouseup 1
sleep 0.3
read -r _ top_y _ height < <(frame_of "$window")
import -window root "$out/wm-snapped.png" # with the panel
[ $((top_y + height)) -eq "$area_height" ] ||
    fail "the window's bottom is at $((top_y + height)), not on the panel's edge at $area_height"
echo "snapped onto the panel's edge at $area_height"
