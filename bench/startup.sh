#!/usr/bin/env bash
# Start-up of the real game under Xvfb against its floor, a bare Qt window of
# the same size that draws a grid and a line of text (bench/bare_window.cpp):
# the time from starting a binary until its first frame is on the screen,
# the processor time it had until then, and the time until its window was
# mapped (bench/window_watch.cpp watches from the X server's side). The first
# frame is what the player waits for and the figure that counts: the game
# draws its text into its back buffer before it maps, the bare window only
# once it is mapped, so both pay the fonts' set-up before their first frame
# but only the game before it maps. The processor time is the figure that a
# busy machine disturbs least. The game and the bare window start in turn,
# RUNS times each, once from the build folder and once installed with its
# icon theme (cmake --install into a folder of its own, whose share folder
# leads XDG_DATA_DIRS); each setting prints both medians and the median of
# the game's figure over the bare window's in each pair, then the game's
# resident memory once it has settled.
# Usage: bench/startup.sh [BUILD_FOLDER] [RUNS], at KELVORA_SCALE if set;
# the build folder (default build/default) holds the game and the benchmarks.
build=$(realpath "${1:-$(dirname "$0")/../build/default}")
runs=${2:-20}
source "$(dirname "$0")/../tests/support/xgame.sh" "" "$build/app/kelvora"
bare=$build/bench/bare_window
watch=$build/bench/window_watch
[ -x "$bare" ] && [ -x "$watch" ] || fail "no $bare or $watch: build the benchmarks"
in_private_network
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null

median() { sort -n | awk '{a[NR]=$1}END{print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.3f", a / b}'; }
# Starts $2... and sets mapped and framed to the milliseconds until a window
# named $1... is mapped and has drawn, and processor to the processor time
# the process had until then; the process is left running as $started, its
# watch as $watching.
time_to_window() {
    local prefix=$1 report=$work/watch.$RANDOM
    shift
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$watch" "$prefix" "${game_wrapper[@]}" "$@" \
        >"$report" 2>/dev/null & watching=$!
    for _ in $(seq 2500); do
        [ -s "$report" ] && break
        kill -0 "$watching" 2>/dev/null || break
        sleep 0.01
    done
    read -r started mapped framed processor <"$report" ||
        fail "no window named '$prefix...' drew a frame"
    rm -f "$report"
    game=$started
}
stop() { kill "$started"; wait "$watching" || true; game=""; }

# One setting: the game binary $2, in the environment of the rest, named $1.
measure() {
    local name=$1 binary=$2
    shift 2
    local maps=() frames=() cpus=() bare_maps=() bare_frames=() bare_cpus=() rss=()
    local map_ratios=() frame_ratios=() cpu_ratios=()
    cd "$work"
    for _ in $(seq "$runs"); do
        rm -f Data.dat
        time_to_window 'Kelvora' env "$@" "$binary"
        maps+=("$mapped") frames+=("$framed") cpus+=("$processor")
        sleep 1
        rss+=("$(awk '/VmRSS/{print $2}' "/proc/$started/status")")
        stop
        time_to_window 'Bare window' env "$@" "$bare"
        stop
        bare_maps+=("$mapped") bare_frames+=("$framed") bare_cpus+=("$processor")
        map_ratios+=("$(ratio "${maps[-1]}" "$mapped")")
        frame_ratios+=("$(ratio "${frames[-1]}" "$framed")")
        cpu_ratios+=("$(ratio "${cpus[-1]}" "$processor")")
    done
    echo "$name: first frame: the game $(printf '%s\n' "${frames[@]}" | median) ms," \
        "the bare window $(printf '%s\n' "${bare_frames[@]}" | median) ms;" \
        "median ratio $(printf '%s\n' "${frame_ratios[@]}" | median) (medians of $runs each)"
    echo "$name: processor time until the first frame: the game" \
        "$(printf '%s\n' "${cpus[@]}" | median) ms, the bare window" \
        "$(printf '%s\n' "${bare_cpus[@]}" | median) ms; median ratio" \
        "$(printf '%s\n' "${cpu_ratios[@]}" | median)"
    echo "$name: mapped: the game $(printf '%s\n' "${maps[@]}" | median) ms," \
        "the bare window $(printf '%s\n' "${bare_maps[@]}" | median) ms;" \
        "median ratio $(printf '%s\n' "${map_ratios[@]}" | median)"
    echo "$name: resident memory after 1 s: $(printf '%s\n' "${rss[@]}" | median) KiB"
}

measure "from the build folder" "$kelvora"
measure "installed" "$work/root/usr/bin/kelvora" XDG_DATA_DIRS="$work/root/usr/share:/usr/share"
