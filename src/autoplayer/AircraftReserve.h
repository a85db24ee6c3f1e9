// The player's aircraft that wait off the map (bought, or no base was free
// for them at the start) are placed as the air panel would place them: on
// free land within three squares of a port of the player. An aircraft keeps
// its base for good, so it waits until a base has enemies within one flight.
#pragma once

#include <cstdint>
#include <optional>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// Places every waiting aircraft of the player where CanPlaceAircraft allows
// and its flight reaches the most enemies it can hit (an enemy aircraft,
// which only air units can hit, counting for several); an aircraft with no
// enemy in reach of any base goes on waiting.
void deploy_reserve_aircraft(Game& g);

// The square a waiting aircraft would be placed on: where its flight reaches
// the most enemies it can hit; none when no base reaches any. With
// any_base, such an aircraft gets the first square it may be placed on
// instead (the air panel, once open, wants every waiting aircraft placed).
std::optional<Square> base_for(Game& g, std::uint16_t id, bool any_base);

}  // namespace thalvane::autoplayer
