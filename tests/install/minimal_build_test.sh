#!/usr/bin/env bash
# A packager's release build without tests, benchmarks and tools: it must not
# look for GoogleTest, the benchmark library or Qt's test module, must not
# turn warnings into errors, and builds only the game.
#   minimal_build_test.sh <source folder> <build folder to make afresh>
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/game_copies.sh"
source=$(realpath "$1")
build="$2"
rm -rf "$build"
# A package that is disabled and still looked for with REQUIRED stops the
# configure.
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DKELVORA_BUILD_BENCHMARKS=OFF -DKELVORA_BUILD_TOOLS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$build.log" 2>&1 ||
    { cat "$build.log"; fail "the configure without tests, benchmarks and tools failed"; }
! grep -iE '^(GTest|GTEST|benchmark|Qt6Test)[A-Z_]*(:|_DIR)' "$build/CMakeCache.txt" ||
    fail "the configure looked for a test or benchmark package"
! grep -q -- '-Werror' "$build/build.ninja" || fail "warnings are errors without KELVORA_WERROR"
executables=$(cmake --build "$build" --target help | sed -n 's/^\([a-z_0-9]*\): phony$/\1/p' |
    grep -E '(_test|_tests|_bench|_driver|_artgen|_fuzz)$' || true)
[ -z "$executables" ] || fail "targets beyond the game: $executables"
cmake --build "$build" -j 4 >"$build.log" 2>&1 || { cat "$build.log"; fail "the build failed"; }
[ -x "$build/app/kelvora" ] || fail "no game was built"
rm -rf "$build" "$build.log"
echo "minimal build: ok"
