#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each of them
# for a bounded time from its seed corpus in tests/fuzz/corpus, failing on the
# first crash it finds.
#   tools/fuzz.sh [SECONDS [grow]]
# SECONDS per target defaults to 30, what the test command runs. New inputs
# found go to build/fuzz/corpus and are thrown away, unless "grow" is given:
# then each target's seeds and everything the run found are merged into the
# smallest set with the same coverage, which replaces the seed corpus. Grow
# the seeds with a long run now and then (for instance `tools/fuzz.sh 3600
# grow`) and commit them, so that the short runs start where it ended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
grow=${2:-}
build="$root/build/fuzz"
seeds="$root/tests/fuzz/corpus"
# The window's fuzz target runs Qt, whose system libraries keep what they
# allocate; the leak checker's bookkeeping of thread-local blocks is off for
# the reason tools/test.sh gives.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0}
targets=(stream_fuzz extension_fuzz datagram_fuzz champions_fuzz gamerecord_fuzz codepage_fuzz
    session_fuzz typedaddress_fuzz fleethistory_fuzz hostaddress_fuzz router_fuzz)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKELVORA_FUZZ=ON -DKELVORA_WERROR=ON >/dev/null
cmake --build "$build" --target "${targets[@]}"

for target in "${targets[@]}"; do
    binary="$build/tests/fuzz/$target"
    found="$build/corpus/$target"
    mkdir -p "$found" "$seeds/$target"
    echo "=== $target, ${seconds} s ==="
    # libFuzzer exits non-zero on a crash and leaves the input beside the build.
    "$binary" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$found" "$seeds/$target"
    if [ "$grow" = grow ]; then
        merged=$(mktemp -d)
        "$binary" -merge=1 "$merged" "$seeds/$target" "$found" 2>&1 | tail -n 1
        rm -rf "${seeds:?}/$target" "$found"
        mv "$merged" "$seeds/$target"
        chmod 755 "$seeds/$target"
    fi
done
