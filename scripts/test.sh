#!/usr/bin/env bash
# Sets everything up, then builds and runs every test twice: once in a plain
# build and once with AddressSanitizer and UndefinedBehaviorSanitizer; makes
# the Debian package of the plain build, installs it and checks the installed
# game; then builds the fuzz targets with clang and runs each a few seconds on
# its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== plain build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== package"
scripts/check-package.sh build
echo "== sanitizer build"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTHALVANE_SANITIZE=ON -DTHALVANE_BENCH=OFF
echo "== fuzz build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTHALVANE_FUZZ=ON -DTHALVANE_TESTS=OFF -DTHALVANE_BENCH=OFF \
  -DTHALVANE_SDL=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target thalvane_fuzz_targets
scripts/fuzz.sh build-fuzz 8
echo "All tests passed."
