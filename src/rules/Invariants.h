// The checks that hold between any two orders: the grid and the unit
// records agree, no ship stands on land, no table is over its capacity,
// shots and armour stay within their type's figures. Tests run it after
// every order; a simulation may run it after every turn; a load runs it on
// the game it has read before taking it.
#pragma once

#include <string>
#include <vector>

#include "world/Game.h"

namespace thalvane {

// One line per broken invariant; empty when everything holds.
std::vector<std::string> check_invariants(const Game& g);

}  // namespace thalvane
