// Which of the highlighted squares of its range a unit of the player moves
// to: the one that brings it nearest its goal, weighed against the enemy's
// danger there.
#pragma once

#include "opponent/autoplayer/Goals.h"
#include "opponent/autoplayer/SeaDistances.h"
#include "world/Game.h"

namespace thalvane::autoplayer {

// The square unit u should end its move on (its own when staying is best).
Square best_square(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal);

}  // namespace thalvane::autoplayer
