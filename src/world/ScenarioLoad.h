// Loading scenario n into the game: the current scenario record and both
// victory records, side 1's adjusted for the difficulty.
#pragma once

#include <vector>

#include "world/Game.h"
#include "world/LoadResult.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

// Side 1's victory record at a difficulty. CADET: types 1, 3 and 5 get every
// threshold + 2, types 2 and 4 the turn limit + 3. ADMIRAL: types 1, 3 and 5
// get the first threshold - 1 and the others - 2, types 2 and 4 the turn
// limit - 2 when it is not 0. CAPTAIN, and type 6, change nothing. Values
// stop at 0 and 255 instead of wrapping round.
VictoryRecord adjusted_for_difficulty(VictoryRecord v, int difficulty);

// Copies record r into the game: key, name, both texts, nations, map number,
// texture row, check values, starting points, port guns, gun class, bytes
// 85..89, named ships, deployment classes, fixed placements and heading into
// the current scenario record (number, kind, campaign list and the reserved
// byte are not copied); the victory records into s.victory[1] and [2].
void apply_scenario(GameState& s, const ScenarioRecord& r);

// Loads record n (1-based) of records; an error when there is no record n.
LoadResult load_scenario(GameState& s, const std::vector<ScenarioRecord>& records, int n);

// Reads the catalogue file and loads its record n. Failures name the file and
// are also a line on stderr.
LoadResult load_scenario(Game& g, int n);

}  // namespace thalvane
