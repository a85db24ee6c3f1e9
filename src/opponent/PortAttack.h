// Every few turns the computer sends a group against a major port of the
// player that none of its groups watches: the nearest group of a
// neighbouring zone goes.
#pragma once

#include "world/Game.h"

namespace thalvane {

// The group nearest to zone z among the groups with living members whose
// own zone has no port and links to z: distance from its last living
// member to z's origin, rounded, below 24; the lower number on a tie. 0 when
// no group qualifies.
int nearest_group_for_zone(const GameState& s, int z);

// On a turn that is a multiple of the scenario's port-attack interval:
// draws among the undefended major ports of the player until one has a
// group near enough, and sends that group into the port's zone. Every
// candidate is tried at most once; after a bounded number of draws that hit
// no untried candidate, the lowest untried one is taken.
void DispatchPortAttack(Game& g);

}  // namespace thalvane
