// What a unit of the player is for: fighting, being escorted, taking ports,
// or going home to be repaired.
#pragma once

#include "world/Game.h"

namespace thalvane::autoplayer {

// True for the units that fight: all but transports and auxiliaries.
bool is_combat_type(int type);

// True for a ship of the type the mission has the player escort.
bool is_escorted(const GameState& s, const UnitRecord& u);

// True for a ship down to a third of its armour or less, which wants repair.
bool badly_damaged(const Game& g, const UnitRecord& u);

// True for the surface warships: the units that take and hold ports.
bool takes_ports(const UnitRecord& u);

}  // namespace thalvane::autoplayer
