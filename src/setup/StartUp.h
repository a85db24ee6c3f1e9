// The program's start-up, before any window exists: the start-up values,
// the unit type catalogue, the computer opponent, and the full and economy
// resets, after which no game is open.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Readies g for the main menu: the release flag, the help panel and the
// fog on, the loading screen not shown and the graphics set not loaded yet,
// the type catalogue built, the opponent installed, then both resets
// (difficulty CAPTAIN, no points, turn 0).
void start_up(Game& g);

}  // namespace thalvane
