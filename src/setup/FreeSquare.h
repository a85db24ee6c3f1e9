// A free land square near a port, for based aircraft and port guns.
#pragma once

#include <optional>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

// A random land square of the map within radius squares of (column, row)
// that holds no unit. The square of half-size d is walked for every d from
// 1 to radius, so squares nearer the centre are listed more often and
// drawn more often. None when no square qualifies.
std::optional<Square> free_square_near(Game& g, int column, int row, int radius);

}  // namespace thalvane
