// A saved game holds no group table: after a load the groups are rebuilt in
// the computer's home zone while their ships are out at sea. This puts each
// such group back into the sea zone its ships were sent to.
#pragma once

#include "world/GameState.h"

namespace thalvane {

// For every group rebuilt by the load (no phase counted yet) with living
// members that stands in a home zone (1..4)
// while a member's ZONA names a sea zone: the group's zone becomes that sea
// zone, and members that were on or heading for a rail (STANJE_TO_RAIL, STANJE_ON_RAIL) wait
// for a sector there (STANJE_IN_ZONE). Groups still at home are left alone.
void ResumeLoadedGroups(GameState& s);

}  // namespace thalvane
