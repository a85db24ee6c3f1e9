// Which enemy each fighting unit of the player goes for this phase. A fleet
// that all steams for the nearest enemy sinks one ship a turn; one that
// shares the enemy out sinks several. Pairs of a unit and an enemy it can hit
// are taken best first, and an enemy takes units until the shots sent at it
// match twice its armour; units left over go for their best enemy anyway.
// The enemy does not move in the player's phase, so the plan holds until a
// unit sinks or is bought.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// How much enemy `enemy` is worth going for to unit u, in steps: the way into
// firing range less the bonuses for a type the mission wants, a target only
// u's kind can hit, one in reach this order and one u's shots can sink;
// kCutOff when u cannot get at it.
int target_score(const Game& g, SeaDistances& sea, const UnitRecord& u, const UnitRecord& enemy);

// True for the units the plan shares out: fighting units that are not
// escorted and not going home to be repaired.
bool takes_part_in_plan(const Game& g, SeaDistances& sea, const UnitRecord& u);

class TargetPlan {
 public:
  // The square of the enemy unit id goes for; none when it cannot get at any.
  std::optional<Square> target_of(const Game& g, SeaDistances& sea, std::uint16_t id);

 private:
  void make(const Game& g, SeaDistances& sea);
  bool stale(const Game& g) const;

  int turn_ = -1, enemies_ = -1, units_ = -1;
  std::array<std::uint16_t, kMaxSlots + 1> target_{};  // by player slot: the enemy's id, 0 none
};

}  // namespace thalvane::autoplayer
