// The two button orders of the player phase besides moving: Repair, which
// spends the marked ship's order on getting armour back in an own port or
// beside an own auxiliary, and Stand, which keeps it where it is to look
// around and fire.
#pragma once

#include <cstdint>

#include "world/Game.h"

namespace thalvane {

// The armour one repair order gives unit id: 2 in an own port or beside a
// light auxiliary or an auxiliary ship, 3 beside a heavy auxiliary, else 0.
// The first own auxiliary beside the unit decides.
int repair_amount(const Game& g, std::uint16_t id);

// Enables the Repair button exactly while unit id may repair.
void update_repair_button(Game& g, std::uint16_t id);

// The Repair button: repairs the marked unit, never above its full armour.
void repair(Game& g);

// The Stand button: the marked unit stays, looks around and fires.
void stand(Game& g);

}  // namespace thalvane
