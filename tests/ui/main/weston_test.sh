#!/usr/bin/env bash
# The game on the Wayland platform under weston's headless compositor: the
# real game starts there and ends cleanly when the session ends it, and a
# whole game against the computer is placed and played there through the
# scripted driver. Skipped (exit 77) where weston or Qt's Wayland platform is
# missing.
# Usage: weston_test.sh KELVORA_BINARY KELVORA_DRIVER
set -euo pipefail
kelvora=$(realpath "$1")
driver=$(realpath "$2")

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v weston >/dev/null || skip "weston is not installed (apt-get install weston)"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform is not installed (apt-get install qt6-wayland)"

dir=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    rm -rf "$dir" "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
source "$(dirname "$(realpath "$0")")/../../support/no_session_bus.sh" "$dir"
unset DISPLAY
export WAYLAND_DISPLAY=kelvora-test
export QT_QPA_PLATFORM=wayland
# The game draws into shared memory. Naming a GPU buffer integration that
# does not exist keeps Qt from loading its EGL one, which the headless
# compositor cannot use anyway, and with it Mesa's software renderer, which
# leaks at exit where a sanitizer build reports it.
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
# The headless compositor offers text input but has no seat, and Qt 6.4's
# Wayland input context then reads the missing seat's text input through a
# null pointer whenever a focused line edit draws its cursor (the champion's
# name after a win): the game crashed in about one run in four. A desktop
# always has a seat; here the game takes keys through the plain compose
# input context instead.
export QT_IM_MODULE=compose

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
    --width=1024 --height=768 >"$dir/weston.log" 2>&1 & compositor=$!
for _ in $(seq 100); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { cat "$dir/weston.log"; fail "weston did not start"; }

source "$(dirname "$0")/../../support/private_network.sh"

cd "$dir"
"${private_network[@]}" "$kelvora" 2>"$dir/game.log" & game=$!
for _ in $(seq 100); do [ -e Data.dat ] && break; sleep 0.1; done
[ -e Data.dat ] || { cat "$dir/game.log"; fail "the game did not start on Wayland"; }
sleep 1
kill -0 "$game" || { cat "$dir/game.log"; fail "the game ended by itself"; }
kill -TERM "$game"
status=0
timeout 10 tail --pid="$game" -f /dev/null || fail "the game did not end on SIGTERM"
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { cat "$dir/game.log"; fail "the game exited with $status"; }

rm -f Data.dat
played=$(timeout 90 "${private_network[@]}" "$driver" "menu ships" "place" "answer yes" \
    "menu single" "autoplay 60" "quit" 2>"$dir/driver.log") ||
    { cat "$dir/driver.log"; echo "$played"; fail "the scripted game failed"; }
grep -q '^box: \(Поздаравляю. Ты выйграл\|К сожалению ты проиграл\)' <<<"$played" ||
    { echo "$played"; fail "the game did not come to its end"; }
grep -q '^move: ВЫ:' <<<"$played" || fail "no shot of the player was logged"
echo "weston: the game started, ended and played a whole game on Wayland"
