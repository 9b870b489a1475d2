#!/usr/bin/env bash
# Start-up time and resident memory of the real game under Xvfb: the time
# from starting the binary until its window is mapped, and its resident set
# once it has settled, as medians over a number of runs.
# Usage: bench/startup.sh [KELVORA_BINARY] [RUNS], at KELVORA_SCALE if set.
runs=${2:-15}
source "$(dirname "$0")/../tools/xgame.sh" "" "${1:-}"
cd "$work"
median() { sort -n | awk '{a[NR]=$1}END{print a[int((NR+1)/2)]}'; }
times=()
rss=()
for _ in $(seq "$runs"); do
    rm -f Data.dat
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$kelvora" 2>/dev/null & game=$!
    for _ in $(seq 500); do
        xdotool search --onlyvisible --name '^Kelvora' >/dev/null 2>&1 && break
        sleep 0.01
    done
    times+=($((($(date +%s%N) - start) / 1000000)))
    sleep 1
    rss+=("$(awk '/VmRSS/{print $2}' "/proc/$game/status")")
    kill "$game"; wait "$game" 2>/dev/null || true; game=""
done
echo "start-up to a mapped window: $(printf '%s\n' "${times[@]}" | median) ms (median of $runs)"
echo "resident memory after 1 s: $(printf '%s\n' "${rss[@]}" | median) KiB (median of $runs)"
