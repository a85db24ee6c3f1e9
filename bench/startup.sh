#!/usr/bin/env bash
# Speed and size of the game's start, timed as whole runs of the built
# program (medians of several runs):
#   - start-up to the main menu, headless: a key cuts the loading screen's
#     2500 ms pause and its 100 ms tick passes on the virtual clock, so the
#     wall time is the start-up's own work;
#   - the same in a real window under Xvfb (when xvfb-run is there), less
#     the 100 ms tick; a key cuts the pause; and the peak resident memory
#     of that run; and a run that ends when the first window shows;
#   - the peak resident memory of a game from the start to the battle window
#     of the largest map (FREE HUNT USN, 96 x 96), LOAD GAME of its set-up
#     save through the briefing and the picture screen.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-15}"
thalvane="$build/src/app/thalvane"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
# The build's tree linked, with a saves folder of its own (the build's may
# hold a developer's games and the tests' autosaves).
for entry in "$build"/data/*; do
  [ "$(basename "$entry")" = SAVE ] || ln -s "$(realpath "$entry")" "$tree/"
done
mkdir "$tree/SAVE"
"$thalvane" setup --scenario 65 --seed 1 --save "$tree/SAVE/free hunt usn t0.sav" --base "$tree" >/dev/null

# The median wall time in milliseconds of $runs runs of the command.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

echo "start-up to the main menu, headless: $(median_ms "$thalvane" --headless --script bench/menu.script --base "$tree") ms (median of $runs)"
if command -v xvfb-run >/dev/null; then
  # The window's runs share one virtual X server, as a desktop's programs
  # share theirs, so that the server's own start is in none of them.
  export runs thalvane tree
  result=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1700x1300x24" bash -c "$(declare -f median_ms)"'
    first=$(median_ms "$thalvane" --script bench/first_window.script --base "$tree")
    window=$(median_ms "$thalvane" --script bench/menu_window.script --base "$tree")
    peak=$(/usr/bin/time -f "%M" "$thalvane" --script bench/menu_window.script --base "$tree" 2>&1 >/dev/null | tail -1)
    echo "$first $window $peak"')
  read -r first window peak <<<"$result"
  echo "start-up to the main menu, window: $((window - 100)) ms (median of $runs whole runs of $window ms, less the 100 ms tick); peak resident memory $((peak / 1024)) MB"
  echo "a run that ends as soon as the first window (the loading screen) shows: $first ms"
fi
if [ -f bench/largest_map.script ]; then
  peak=$(/usr/bin/time -f "%M" "$thalvane" --headless --script bench/largest_map.script --base "$tree" 2>&1 >/dev/null | tail -1)
  echo "peak resident memory, start to the battle window of the largest map: $((peak / 1024)) MB ($peak kB)"
fi
