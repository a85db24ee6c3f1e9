// Where the autoplayer sends each unit of the player: the mission's goal for
// its kind (ports to take or hold, ships to sink or to escort, the whole
// enemy fleet), the strongest nearby target, or away from harm.
#pragma once

#include <cstdint>
#include <optional>

#include "autoplayer/Plans.h"
#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// A unit's goal this order: the square to stand on (a port, a convoy) or to
// bring into firing range (an enemy), and how much a shot of enemy danger
// costs on the way, in quarter steps (transports and auxiliaries keep well
// away; escorted ships press on to their port).
struct Goal {
  Square square;
  bool onto = false;
  int caution = 0;
};

constexpr int kTransportCaution = 8;
constexpr int kEscortedCaution = 1;
constexpr int kCombatCaution = 0;
constexpr int kCarrierCaution = 0;  // the enemy shoots at carriers first

// The goal of player unit id; none when it should stay where it is. The
// autoplayer sees through the fog here: it steers by where the enemy truly
// is, while its units still fire only at what the rules let them find.
std::optional<Goal> goal_for(const Game& g, SeaDistances& sea, Plans& plans, std::uint16_t id);

// How far unit u must go from `from` to reach its goal.
int way_to_goal(SeaDistances& sea, const UnitRecord& u, const Goal& goal, Square from);

}  // namespace thalvane::autoplayer
