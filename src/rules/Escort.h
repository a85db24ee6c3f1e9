// Escort missions: an escorted ship of the player that reaches the
// destination port counts for the mission and leaves the map.
#pragma once

#include <cstdint>

#include "world/Game.h"

namespace thalvane {

// True for a player unit of the mission's escorted type standing on the
// square of the mission's destination port.
bool IsEscortAtDestination(const Game& g, std::uint16_t id);

// Counts the arrived ship and takes it (and its second half) off the map.
void EscortArrives(Game& g, std::uint16_t id);

}  // namespace thalvane
