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
#include "world/Grid.h"
#include "rules/BattleView.h"
#include "world/Game.h"

namespace thalvane::autoplayer {

// What the autoplayer wants done next, as a click would give it: mark
// another unit first, or give the marked one its order.
enum class OrderKind : std::uint8_t { none, mark, repair, stand, move };

struct Order {
  OrderKind kind = OrderKind::none;
  std::uint16_t unit = 0;
  Square to;  // move: the highlighted square to move to
};

class Autoplayer {
 public:
  explicit Autoplayer(Game& g) : g_(g), sea_(g.s) {}

  // Gives the next unit of the running player phase its order; the last
  // order of a phase runs the enemy phase and starts the next one. False
  // when no unit of the player is left to take an order.
  bool play_one_order();

  // The decisions alone, for a player that clicks them through the battle
  // window. Once a turn, before its first order: the purchases; true when
  // the turn is a new one.
  bool begin_turn();
  // The next order: a unit to mark, or, once the unit to command is marked,
  // its order (decided once: ask again only after it was given).
  Order next_order();
  // The cell a click should fire at for the attacker (0: none it may fire at).
  std::uint16_t target_for(std::uint16_t attacker);

  // The target choice for the null view: the mission's wanted type first,
  // then a target the attacker's shots left can sink, then the one with the
  // least armour left.
  TargetChooser chooser();

 private:
  std::uint16_t unit_to_command();
  Order order_for(std::uint16_t id);
  void mark(std::uint16_t id);
  bool carry_out(const Order& order);
  Square destination(std::uint16_t id);

  Game& g_;
  SeaDistances sea_;
  Plans plans_;
  int deployed_turn_ = -1;
  std::array<int, kMaxSlots + 1> held_turns_{};  // by player slot: turns stood blocked
};

}  // namespace thalvane::autoplayer
