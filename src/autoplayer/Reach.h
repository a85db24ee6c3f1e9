// How far a unit of the player has to go to strike: a ship sails over sea
// until its range pattern covers the target; an aircraft flies over land and
// sea, and at the end of the phase it is back at its base.
#pragma once

#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// King steps from `from` to the nearest square whose range pattern covers
// `target` (0 when `from` is one); over land and sea alike.
int flight_to_fire(int pattern, Square from, Square target);

// How far unit u must go from `from` to fire at `target`: sea steps for a
// ship (kCutOff when the sea leads nowhere near), king steps for an aircraft.
int way_to_fire(SeaDistances& sea, const UnitRecord& u, Square target, Square from);

// How far unit u must go from `from` to stand on `to`.
int way_onto(SeaDistances& sea, const UnitRecord& u, Square to, Square from);

// True when some sea square lies within the widest range pattern a gun ship
// has (the battleships') of `target`: false for a target so far inland that
// only air units can hit it, such as a port gun or an aircraft on its base.
bool ships_can_reach(const GameState& s, Square target);

// True when aircraft u could fire this turn, from where it stands, at an
// enemy aircraft.
bool enemy_aircraft_in_reach(const Game& g, const UnitRecord& u);

}  // namespace thalvane::autoplayer
