// What the autoplayer buys with its production points, as a sensible player
// would: air units while enemy aircraft must be shot down, sonar ships while
// enemy submarines must be sunk, heavy ships for the rest. It buys by the
// purchase screen's rules (rules/PurchaseRules.h), and a ship only where the
// home zones have room for it.
#pragma once

#include "world/Game.h"

namespace thalvane::autoplayer {

// True when the purchase rules let the player buy one unit of type now.
bool may_buy(const Game& g, int type);

// Buys one unit of type: the points paid, the unit created in the first free
// slot. False, with the state as it was, when the rules refuse it or a ship
// finds no room in the home zones.
bool buy_unit(Game& g, int type);

// Buys what the mission needs while the points last; returns how many units
// it bought.
int buy_units(Game& g);

}  // namespace thalvane::autoplayer
