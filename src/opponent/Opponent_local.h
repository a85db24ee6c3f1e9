// What the opponent's files share: the computer's unit slots and the one way
// the opponent gives an order.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rules/Orders.h"
#include "world/Game.h"
#include "world/Units.h"

namespace thalvane::opponent_local {

// The id of computer slot k (1..100).
constexpr std::uint16_t computer_id(int slot) { return static_cast<std::uint16_t>(COMPUTER_BASE + slot); }

// The computer's used slots, never more than its half of the table.
inline int computer_slots(const GameState& s) { return std::min<int>(s.Br_PC_BROD, kMaxSlots); }

// A computer unit that is in play and has not acted this phase.
inline bool ready(const UnitRecord& u) { return u.exists && !u.acted; }

// Sends unit id toward (column, row) through the order executor; (0, 0)
// lets it stand, look around and fire.
inline void order_to(Game& g, std::uint16_t id, int column, int row) {
  UnitRecord& u = unit(g.s, id);
  u.X2 = static_cast<std::uint8_t>(column);
  u.Y2 = static_cast<std::uint8_t>(row);
  carry_out_order(g, id);
}

}  // namespace thalvane::opponent_local
