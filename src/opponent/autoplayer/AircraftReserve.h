// The player's aircraft that wait off the map (no base was free for them at
// the start) are placed as the air panel would place them: on free land
// within three squares of a port of the player.
#pragma once

#include "world/Game.h"

namespace thalvane::autoplayer {

// Places every waiting aircraft of the player where CanPlaceAircraft allows,
// nearest the first port of the player first; those with no such square go
// on waiting.
void deploy_reserve_aircraft(Game& g);

}  // namespace thalvane::autoplayer
