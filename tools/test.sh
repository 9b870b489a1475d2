#!/usr/bin/env bash
# Sets everything up, checks that the sources follow .clang-format, runs the
# fuzz targets of the decoders for a bounded time and the two-copy
# network game under ThreadSanitizer, then builds and runs the whole test
# suite twice: in the normal build and under AddressSanitizer with
# UndefinedBehaviorSanitizer; last it builds the Debian package (its own
# tests run once more, without sanitizers) and checks what it holds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
jobs=$(nproc)
echo "=== source format ==="
(cd "$root" && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror)
echo "=== fuzz targets ==="
"$root/tools/fuzz.sh" 30
echo "=== two copies under ThreadSanitizer ==="
"$root/tools/tsan.sh"
for preset in default asan; do
    echo "=== $preset build ==="
    cmake --preset "$preset" -S "$root" >/dev/null
    cmake --build "$root/build/$preset" -j "$jobs"
    # A failed test runs once more: the real windows under Xvfb and the leak
    # checker's stop of a many-threaded game can, rarely, lose a race with a
    # loaded machine. A fault that stays fails both runs; the log keeps both.
    (cd "$root" && ctest --preset "$preset" -j "$jobs" --timeout 600 --repeat until-pass:2)
done
echo "=== Debian package ==="
deb=$("$root/tools/package.sh")
bash "$root/tests/install/package_test.sh" "$deb" "$root/tests/install/installed_files.txt"
