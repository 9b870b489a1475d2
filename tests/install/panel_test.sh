#!/usr/bin/env bash
# The installed game started from its desktop entry under Xvfb with a window
# manager (openbox) and a panel (tint2): its window carries the class the
# entry names and an icon, and the panel shows that icon. The screenshot of
# the screen is kept for a person to look at.
#   panel_test.sh <build folder> <screenshot file>
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/game_copies.sh"
build=$(realpath "$1")
shot=$(realpath -m "$2")
mkdir -p "$(dirname "$shot")"
work=$(mktemp -d)
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
entry="$root/usr/share/applications/org.kelvora.Kelvora.desktop"

# The installation is found as a system's would be: the binary on the path,
# the icon theme in the data folders; a fresh home keeps the table.
export PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share:/usr/share"
export HOME="$work/home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME WAYLAND_DISPLAY
mkdir "$HOME"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
wait_until "[ -s '$work/display' ]"
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
wait_until "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window"
tint2 >/dev/null 2>&1 &
wait_until "xdotool search --class '^tint2$' >/dev/null 2>&1"

# Started the way a menu starts it: the entry's command line, in the home.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
(cd "$HOME" && exec "${private_network[@]}" $exec_line) &
wait_until "xdotool search --onlyvisible --class '^$wm_class\$' >/dev/null 2>&1"
window=$(xdotool search --onlyvisible --class "^$wm_class\$" | head -n 1)
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" || fail "the window's class is not $wm_class"
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (16 x 16)" ||
    fail "the window offers no 16-pixel icon"
sleep 1
import -window root "$shot"

# tint2's default panel runs along the bottom of the screen; its task button
# for the game shows the icon, whose gold ring is found there.
panel=$(xwininfo -id "$(xdotool search --class '^tint2$' | head -n 1)" |
    awk '/Width/{w=$2}/Height/{h=$2}/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
         END{print w"x"h"+"x"+"y}')
gold=$(convert "$shot" -crop "$panel" +repage -fuzz 12% -fill white -opaque 'rgb(255,206,84)' \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
[ "$gold" -ge 4 ] || fail "the panel ($panel) shows no icon of the game: $gold gold pixels"
[ -e "$HOME/.local/share/kelvora/Data.dat" ] || fail "the table is not in the user's data folder"
echo "panel: ok, $gold gold pixels of the icon in the panel; screenshot $shot"
