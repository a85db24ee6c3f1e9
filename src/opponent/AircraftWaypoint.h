// Where a computer aircraft strikes when no target calls it: a point drawn
// at random a full or half speed away along a row, a column or a diagonal.
#pragma once

#include <cstdint>

#include "world/Game.h"

namespace thalvane {

// How many points are drawn before an aircraft keeps its old goal.
constexpr int kWaypointDraws = 64;

// Draws a new goal (X3, Y3) for aircraft id on a sea square of the map,
// re-seeding before each draw. After kWaypointDraws unusable points the old
// goal stays and the result is false.
bool ChooseAircraftWaypoint(Game& g, std::uint16_t id);

}  // namespace thalvane
