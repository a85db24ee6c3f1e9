// Which of the highlighted squares of its range a unit of the player moves
// to: the one that brings it nearest its goal, weighed against the enemy's
// danger there. A unit that has stood for turns with its goal still ahead
// gives way instead, in case it blocks a friend in a narrow passage.
#pragma once

#include "autoplayer/Goals.h"
#include "autoplayer/SeaDistances.h"
#include "world/Game.h"

namespace thalvane::autoplayer {

// The square unit u should end its move on (its own when staying is best).
Square best_square(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal);

// The highlighted square farthest from unit u: where it goes to give way.
Square farthest_square(const Game& g, const UnitRecord& u);

}  // namespace thalvane::autoplayer
