// Moving a computer ship from its home square into a zone, as zone
// deployment and port garrisons do: facing south (heading 2), a two-square
// ship's second square on the row above it.
#pragma once

#include "world/GameState.h"

namespace thalvane {

// True when ship id could stand on (x, y) facing south: the square, and for
// a two-square ship the one above it, are free sea of the map.
bool ship_fits_at(const GameState& s, int id, int x, int y);

// Takes the ship off its squares and puts it on (x, y) facing south, with
// ZONA := zone and STANJE := state.
void move_ship_into_zone(GameState& s, int id, int x, int y, int zone, int state);

}  // namespace thalvane
