// The two resets that clear a game: the full reset after every mission (and
// at start-up), and the economy reset that also clears points, result and
// campaign, run after a single mission or death match and after a finished
// campaign.
#pragma once

#include "world/GameState.h"

namespace thalvane {

// Clears the grids, units, groups, ports, losses, markers and the per-mission
// variables; map size 96 x 96. A campaign (game type 3) keeps its player
// nation. The battle window resets its own variables itself.
void full_reset(GameState& s);

// Difficulty := CAPTAIN; points, score, result and player nation := 0; the
// campaign record emptied.
void economy_reset(GameState& s);

// Empties the map for a new mission: view origin 0, every square of the map
// in play cleared in both grids, then the sector lines every 8 squares (code
// 4100 on columns, 4200 on rows, 4300 where both meet).
void reset_map(GameState& s);

}  // namespace thalvane
