// What the scenario record fixes about the start position: the squares of up
// to six of the player's units, and the names of up to two ships.
#pragma once

#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// Moves the player's first unused unit of each triple's type onto the
// triple's square (one column right when a unit stands there) with the
// scenario's fixed heading. A triple with column 0 is skipped, and none is
// used when the first one's column is 0. A triple without a unit of its type
// left, or whose squares are taken or off the map, is an issue and moves
// nothing.
void place_fixed_units(Game& g, SetupResult& result);

// Gives each named ship's name to the first unit of its type on its side;
// for a computer ship the scenario's type field loses its + 100.
void name_scenario_ships(GameState& s);

}  // namespace thalvane
