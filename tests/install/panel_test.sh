#!/usr/bin/env bash
# The installed game started from its desktop entry under Xvfb with a window
# manager (openbox) and a panel (tint2): its window carries the class the
# entry names and an icon, and the panel shows that icon. The screenshot of
# the screen, desktop.png, and of the panel alone, desktop-taskbar.png, are kept
# for a person to look at.
#   panel_test.sh <build folder> <folder for the screenshots>
build=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/../support/xgame.sh" "$2" "$build/app/kelvora"
installed="$work/installed"
DESTDIR="$installed" cmake --install "$build" --prefix /usr >/dev/null
entry="$installed/usr/share/applications/org.kelvora.Kelvora.desktop"

# The installation is found as a system's would be: the binary on the path,
# the icon theme in the data folders; a fresh home keeps the table.
export PATH="$installed/usr/bin:$PATH" XDG_DATA_DIRS="$installed/usr/share:/usr/share"
export HOME="$work/home" QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME WAYLAND_DISPLAY
mkdir "$HOME"

start_window_manager
start_panel
in_private_network

# Started the way a menu starts it: the entry's command line, in the home.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
(cd "$HOME" && exec "${game_wrapper[@]}" $exec_line) & game=$!
window=$(await_window '^Kelvora' 100)
[ -n "$window" ] || fail "the game window did not appear"
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" || fail "the window's class is not $wm_class"
# The icon comes once the window's first frame is drawn. (xprop's output is
# read whole: grep -q leaving early would stop xprop with SIGPIPE.)
for _ in $(seq 50); do
    icons=$(xprop -id "$window" _NET_WM_ICON || true)
    grep -q "Icon (16 x 16)" <<<"$icons" && break
    sleep 0.1
done
grep -q "Icon (16 x 16)" <<<"$icons" || fail "the window offers no 16-pixel icon"
! grep -q "Icon (128 x 128)" <<<"$icons" ||
    fail "the window offers a 128-pixel icon, which no panel shows"
sleep 1
import -window root "$out/desktop.png"

# The panel's task button for the game shows the icon, whose gold ring is
# found there.
window=$(xdotool search --class '^tint2$' | head -n 1)
shot desktop-taskbar.png
gold=$(convert "$out/desktop-taskbar.png" -fuzz 12% -fill white -opaque 'rgb(255,206,84)' \
    -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:)
[ "$gold" -ge 4 ] || fail "the panel shows no icon of the game: $gold gold pixels"
[ -e "$HOME/.local/share/kelvora/Data.dat" ] || fail "the table is not in the user's data folder"
echo "panel: ok, $gold gold pixels of the icon in the panel; screenshots in $out"
