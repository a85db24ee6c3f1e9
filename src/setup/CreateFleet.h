// Creating a side's fleet from its deployment record, group by group, with
// the campaign's upgrade of the computer's aircraft.
#pragma once

#include <optional>

#include "setup/DeploymentFile.h"
#include "setup/SetupReport.h"
#include "world/Game.h"

namespace thalvane {

// The type a campaign group of the computer is upgraded to with the budget
// left, or the type itself: only types 80 and 83 are upgraded, never to the
// player's goal type when the player's mission is to eliminate that type.
int upgraded_type(const Game& g, int type, int budget);

// Creates the units of side 1 or 2 from record (none without a record):
// for groups 1..20 with a type A, count A units of type A and then count B
// of type B, in group g, with ids from the side's base + 1 up. The side's
// slot count becomes the number of ids given; the computer's group count
// the number of groups used. The player's ids stop at slot 89 and the
// computer's at slot 100; units past them are left out as issues.
void create_fleet(Game& g, int side, const std::optional<DeploymentRecord>& record, SetupResult& result);

}  // namespace thalvane
