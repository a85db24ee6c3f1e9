// Where the player may place an aircraft from the air panel: a free land
// square within three squares of a port of his, and not the home square of
// an aircraft that has already flown this turn.
#pragma once

#include "world/Game.h"

namespace thalvane {

// The message shown when the square is an acted aircraft's home.
constexpr const char* kAirUnitAlreadyPlaced = "You have already placed air unit here.";

// Whether an aircraft may be placed on (column, row) near the ports of owner.
bool CanPlaceAircraft(Game& g, int column, int row, int owner);

}  // namespace thalvane
