#!/usr/bin/env bash
# The battle window in a real SDL window on a virtual X server, played with
# the X server's own mouse and keyboard: record 1 opens at turn 0, the turn
# report is closed by a key, the cruiser moved by a right click on a square
# of its range; screenshots of the X screen show the highlighted range, then
# the move counted in the acted-units bar. SIGTERM then saves the game and
# ends the program. Run under xvfb-run (an 800 x 600 screen):
#   xdotool_battle.sh PROGRAM DATA_TREE SCREENSHOT_FOLDER
# Exit status 77 when a tool is missing.
set -euo pipefail
program=$(realpath "$1") data=$(realpath "$2") shots=$(realpath "$3")

for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
pid=""
finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" || true; fi
  rm -rf "$work"
}
trap finish EXIT

# A tree of links to the data, so that the save goes into the test's folder.
mkdir "$work/tree"
for entry in "$data"/*; do
  [ "$(basename "$entry")" = SAVE ] || ln -s "$entry" "$work/tree/"
done

# The colour of a pixel of the X screen as "r,g,b".
pixel() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:
}

# Waits up to 30 s for the pixel to show the colour.
wait_for() {
  local x=$1 y=$2 want=$3 got=""
  for _ in $(seq 1 60); do
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] && return 0
    sleep 0.5
  done
  echo "pixel $x,$y is $got, not $want"
  cp "$work/screen.png" "$shots/xdotool_battle_failed.png"
  exit 1
}

SDL_AUDIODRIVER=dummy "$program" --base "$work/tree" --scenario 1 --difficulty 1 --seed 11 &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || { echo "no window came up"; exit 1; }

# Square (19, 6) of the cruiser's range: the move mark's navy centre.
wait_for 147 231 "0,0,128"
cp "$work/screen.png" "$shots/xdotool_battle_turn_report.png"
xdotool key Return
xdotool mousemove 148 232 click 3
# The first box of the acted-units bar turns silver, the second stays navy.
wait_for 13 595 "192,192,192"
wait_for 25 595 "0,0,128"
cp "$work/screen.png" "$shots/xdotool_battle_moved.png"

# SIGTERM (a shutdown, a logout) saves the battle as it stands, the move
# included, beside the first phase's autosave, and ends the program without
# asking anything.
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || { echo "the program ended with status $status after SIGTERM"; exit 1; }
[ -f "$work/tree/SAVE/autosave/autosave-2.sav" ] || { echo "SIGTERM saved no game"; exit 1; }
echo "the battle window answered the X server's mouse and keyboard"
