// Where the autoplayer sends each unit of the player: the mission's goal for
// its kind (ports to take or hold, ships to sink or to escort, the whole
// enemy fleet), the strongest nearby target, or away from harm.
#pragma once

#include <cstdint>
#include <optional>

#include "opponent/autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// A unit's goal this order: the square to get near, and how much a square
// within the enemy's reach costs on the way (transports and auxiliaries
// keep well away; escorted ships press on to their port).
struct Goal {
  Square square;
  int caution = 0;
};

constexpr int kTransportCaution = 4;
constexpr int kEscortedCaution = 1;

// The goal of player unit id; none when it should stay where it is. The
// autoplayer sees through the fog here: it steers by where the enemy truly
// is, while its units still fire only at what the rules let them find.
std::optional<Goal> goal_for(const Game& g, SeaDistances& sea, std::uint16_t id);

// How far unit u must go from `from` (its own square when left out) to
// `to`: sea steps for a ship, king steps for an aircraft, which flies over land.
int travel(SeaDistances& sea, const UnitRecord& u, Square to, Square from);
int travel(SeaDistances& sea, const UnitRecord& u, Square to);

// True for the units that fight: all but transports and auxiliaries.
bool is_combat_type(int type);

// How many computer warships could strike the square next turn, roughly:
// those within their speed and two squares of it.
int threat_at(const Game& g, Square sq);

}  // namespace thalvane::autoplayer
