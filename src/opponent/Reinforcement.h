// The computer's reinforcements: with production points in hand it may buy
// one ship a phase, of a kind that depends on how much it holds, which
// forms a group of its own in the computer's home zone.
#pragma once

#include <cstdint>
#include <span>

#include "world/Game.h"

namespace thalvane {

// One row of the reinforcement table: the chance in 100 that a ship is
// bought and the types it is drawn from.
struct ReinforcementRow {
  int chance = 0;
  std::span<const std::uint8_t> types;
};

// The row that points P buy from; none (no types) below 20 and from 256 on.
ReinforcementRow reinforcement_row(int points);

// Draws whether and what the computer buys with PARE_PC and creates it. A
// ship that costs more than the points held is not bought, and neither is
// one for which the group table (20) or the computer's 100 slots are full,
// or the home zones have no room: the points and every table stay as they
// were.
void BuyReinforcement(Game& g);

}  // namespace thalvane
