// Basing each side's aircraft at its ports before the first turn.
#pragma once

#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// For side 1, then side 2: each aircraft in id order draws ports of its
// side, each port taking one aircraft until every port the side holds has
// one, and stands on a free land square within 3 squares of the port, facing
// north, with ZONA := the port's number. An aircraft of a side without a
// usable port stays off the map (an issue); the player's then waits in
// reserve.
void base_aircraft(Game& g, SetupResult& result);

}  // namespace thalvane
