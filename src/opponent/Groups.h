// The computer's groups: at most four ships each, 20 groups, formed from the
// computer units' GRUPA when a mission is set up.
#pragma once

#include "world/GameState.h"

namespace thalvane {

// The group a unit belongs to (its GRUPA, 1..20); null for any other GRUPA.
Group* group_of_unit(GameState& s, int id);
const Group* group_of_unit(const GameState& s, int id);

// The number of groups 1..group count whose ZONA_GRUPE is z.
int groups_in_zone(const GameState& s, int z);

// Forms the member lists from the computer's units 1..Br_PC_BROD (port guns
// left out): each unit joins its GRUPA's first empty BRODOVI slot, the group
// is placed in the computer's home zone, and units in play count as living
// members. A unit whose group is full, or whose GRUPA is no group, stays out
// of every list (a line on stderr says so).
void RegisterGroupMembers(GameState& s);

// The member lists formed again after a load, which saves no group table:
// as RegisterGroupMembers, but only units in play join. A group whose ships
// were all sunk is formed afresh for a reinforcement, and its sunk ships,
// which still name it, would otherwise take the new ship's slot.
void RegisterLivingGroupMembers(GameState& s);

}  // namespace thalvane
