#!/usr/bin/env bash
# Start-up of the real game under Xvfb against its floor, a bare Qt window of
# the same size that draws a grid and a line of text (bench/bare_window.cpp):
# the time from starting a binary until its window is mapped. The game and
# the bare window start in turn, RUNS times each, once from the build folder
# and once installed with its icon theme (cmake --install into a folder of
# its own, whose share folder leads XDG_DATA_DIRS); each setting prints both
# medians and the median of the game's time over the bare window's in each
# pair, then the game's resident memory once it has settled.
# Usage: bench/startup.sh [BUILD_FOLDER] [RUNS], at KELVORA_SCALE if set;
# the build folder (default build/default) holds the game and the benchmarks.
build=$(realpath "${1:-$(dirname "$0")/../build/default}")
runs=${2:-20}
source "$(dirname "$0")/../tools/xgame.sh" "" "$build/game/kelvora"
bare=$build/bench/bare_window
[ -x "$bare" ] || fail "no $bare: build the benchmarks"
in_private_network
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null

median() { sort -n | awk '{a[NR]=$1}END{print a[int((NR+1)/2)]}'; }
# Starts $2... and sets elapsed to the milliseconds until a window named $1
# is mapped; the process is left running as $started.
time_to_window() {
    local pattern=$1 start
    shift
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "${game_wrapper[@]}" "$@" 2>/dev/null & started=$!
    for _ in $(seq 1000); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 && break
        sleep 0.005
    done
    elapsed=$((($(date +%s%N) - start) / 1000000))
}
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }

# One setting: the game binary $2, in the environment of the rest, named $1.
measure() {
    local name=$1 binary=$2 game_ms
    shift 2
    local games=() bares=() ratios=() rss=()
    cd "$work"
    for _ in $(seq "$runs"); do
        rm -f Data.dat
        time_to_window '^Kelvora' env "$@" "$binary"
        game=$started game_ms=$elapsed
        sleep 1
        rss+=("$(awk '/VmRSS/{print $2}' "/proc/$game/status")")
        stop "$game"; game=""
        time_to_window '^Bare window$' env "$@" "$bare"
        stop "$started"
        games+=("$game_ms")
        bares+=("$elapsed")
        ratios+=("$(awk -v g="$game_ms" -v b="$elapsed" 'BEGIN{printf "%.3f", g / b}')")
    done
    echo "$name: the game $(printf '%s\n' "${games[@]}" | median) ms," \
        "the bare window $(printf '%s\n' "${bares[@]}" | median) ms to a mapped window;" \
        "median ratio $(printf '%s\n' "${ratios[@]}" | median) (medians of $runs each)"
    echo "$name: resident memory after 1 s: $(printf '%s\n' "${rss[@]}" | median) KiB"
}

measure "from the build folder" "$kelvora"
measure "installed" "$work/root/usr/bin/kelvora" XDG_DATA_DIRS="$work/root/usr/share:/usr/share"
