// When a damaged ship goes home to be repaired: down to a third of its
// armour, and only with an own port a short way off. A ship far from every
// port of the player fights on, since the trip there and back would cost the
// turns the mission has.
#pragma once

#include <optional>

#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// The port ship u goes to for repair; none when it fights on.
std::optional<Square> repair_port(const Game& g, SeaDistances& sea, const UnitRecord& u);

}  // namespace thalvane::autoplayer
