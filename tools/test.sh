#!/usr/bin/env bash
# Sets everything up, then runs every check at once, each stage in a build
# folder of its own: the sources follow .clang-format; the fuzz targets of
# the decoders for a bounded time; the two-copy network game under
# ThreadSanitizer; the whole test suite in the normal build and under
# AddressSanitizer with UndefinedBehaviorSanitizer; the Debian package (its
# own tests run once more, without sanitizers) and what it holds. Each
# stage's output goes to build/test-logs/NAME.log; a line tells when a stage
# ends. At the end the closing summary of each suite is printed, and the log
# of each stage that failed; any failed stage fails the command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The leak checker finds a thread's dynamic thread-local blocks as the heap
# they are (glibc allocates them with malloc); its own bookkeeping of them
# guesses their bounds from a header older glibc wrote, and when a block
# happens to start 16 bytes into a page (the main thread's block of
# libjpeg, decoding the game's pictures) it reads garbage bounds and dies
# at exit after the tests passed. Every other block it records as empty,
# so without that bookkeeping it scans the very same memory.
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
jobs=$(nproc)
logs="$root/build/test-logs"
rm -rf "$logs"
mkdir -p "$logs"

check_format() {
    cd "$root" && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
}
# The whole suite in the build of a preset, but for the tests given to leave
# out; a failed test fails it.
suite() {
    cmake --preset "$1" -S "$root" >/dev/null
    cmake --build "$root/build/$1" -j "$jobs"
    cd "$root" && ctest --preset "$1" -j "$jobs" --timeout 600 ${2:+-E "$2"}
}
package() {
    local deb
    deb=$("$root/tools/package.sh")
    bash "$root/tests/install/package_test.sh" "$deb" "$root/tests/install/installed_files.txt"
}

declare -A stage_pid stage_start
# stage NAME COMMAND...: runs the command now, beside the other stages.
# background_stage NAME COMMAND...: the same at a lower priority, for a stage
# that ends before the suites, so that it does not slow them down.
stage() {
    local name=$1
    shift
    ("$@") >"$logs/$name.log" 2>&1 &
    stage_pid[$name]=$!
    stage_start[$name]=$SECONDS
}
background_stage() {
    stage "$1" at_low_priority "${@:2}"
}
at_low_priority() {
    renice -n 10 -p "$BASHPID" >/dev/null
    "$@"
}

stage format check_format
background_stage fuzz "$root/tools/fuzz.sh" 30
background_stage tsan "$root/tools/tsan.sh"
stage default suite default
# The build without tests is made with its own options, whatever the preset:
# the default suite has made it.
stage asan suite asan minimal_build_without_tests
background_stage package package

failed=()
while [ ${#stage_pid[@]} -gt 0 ]; do
    status=0
    ended=""
    wait -n -p ended "${stage_pid[@]}" || status=$?
    [ -n "$ended" ] || { echo "test.sh: lost track of the stages" >&2; exit 1; }
    for name in "${!stage_pid[@]}"; do
        [ "${stage_pid[$name]}" = "$ended" ] || continue
        unset "stage_pid[$name]"
        verdict=ok
        [ "$status" -eq 0 ] || { verdict="FAILED (status $status)"; failed+=("$name"); }
        echo "=== $name: $verdict after $((SECONDS - stage_start[$name])) s, log $logs/$name.log"
    done
done
for name in default asan; do
    echo "=== $name suite"
    sed -n '/% tests passed, /,$p' "$logs/$name.log"
done
for name in "${failed[@]}"; do
    echo "=== $name FAILED; the end of $logs/$name.log:"
    tail -n 80 "$logs/$name.log"
done
[ ${#failed[@]} -eq 0 ]
