#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds on its seeds
# (fuzz/corpus/<target>/), as many at once as there are cores, so that the
# targets and the loaders they reach cannot rot. A crash, a leak, undefined
# behaviour or an input that hangs fails the run; the input is printed so
# that it can be kept as a regression test.
#   scripts/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET [TARGETS_AT_ONCE]]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
seconds="${2:-8}"
at_once="${3:-$(nproc)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_target() {
  local program="$1" seconds="$2" work="$3"
  local name seeds
  name="$(basename "$program")"
  seeds="fuzz/corpus/${name#fuzz_}"
  mkdir -p "$work/$name"
  local found=()
  [ -d "$seeds" ] && found=("$seeds")
  # The targets' own temporary files go with the work folder.
  if TMPDIR="$work" "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/$name-" "$work/$name" "${found[@]}" >"$work/$name.log" 2>&1; then
    echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$name.log" | grep -o '[0-9]*$') runs, no finding"
    return 0
  fi
  echo "$name: FAILED"
  tail -n 40 "$work/$name.log"
  for input in "$work/$name"-*; do
    [ -f "$input" ] && echo "input $(basename "$input") (base64): $(base64 -w0 "$input" | head -c 4096)"
  done
  return 1
}
export -f run_target

programs=("$build"/fuzz/fuzz_*)
[ -x "${programs[0]}" ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
printf '%s\n' "${programs[@]}" | xargs -P "$at_once" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$work"
