// The autoplayer: plays side 1 headless through the operations a mouse
// click reaches. It marks a unit, picks a highlighted square of its range
// toward the unit's goal and carries out the order, or stands, or repairs;
// it places aircraft waiting in reserve on land near a friendly port; and
// when a target must be chosen it fires where a shot does the most good.
#pragma once

#include <array>
#include <cstdint>

#include "autoplayer/Plans.h"
#include "autoplayer/SeaDistances.h"
#include "rules/BattleView.h"
#include "world/Game.h"

namespace thalvane::autoplayer {

class Autoplayer {
 public:
  explicit Autoplayer(Game& g) : g_(g), sea_(g.s) {}

  // Gives the next unit of the running player phase its order; the last
  // order of a phase runs the enemy phase and starts the next one. False
  // when no unit of the player is left to take an order.
  bool play_one_order();

  // The target choice for the null view: the mission's wanted type first,
  // then a target the attacker's shots left can sink, then the one with the
  // least armour left.
  TargetChooser chooser();

 private:
  std::uint16_t unit_to_command();
  void order(std::uint16_t id);
  Square destination(std::uint16_t id);

  Game& g_;
  SeaDistances sea_;
  Plans plans_;
  int deployed_turn_ = -1;
  std::array<int, kMaxSlots + 1> held_turns_{};  // by player slot: turns stood blocked
};

}  // namespace thalvane::autoplayer
