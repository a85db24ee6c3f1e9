// The order of battle's rows and the objective line above it.
#include "scores/OrderOfBattle.h"

#include <algorithm>

#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kFirstX = 10, kSecondColumnShift = 300;
constexpr int kFirstY = 72, kRowHeight = 25;
constexpr int kFirstSlotOfSecondColumn = 22, kLastListedSlot = 42;
constexpr int kUnitsForSecondColumn = 22;

bool exists(const GameState& s, int id) { return unit(s, id).exists != 0; }

// The existing units of a side's slots 1..slots.
int existing_units(const GameState& s, int base, int slots) {
  int n = 0;
  for (int slot = 1; slot <= std::min(slots, kMaxSlots); ++slot) n += exists(s, base + slot);
  return n;
}

}  // namespace

// The second column begins with the first listed slot above 21, also when
// slot 22 itself is empty, so that no row runs past the window's lower edge.
OrderOfBattle order_of_battle(const GameState& s) {
  OrderOfBattle list;
  int x = kFirstX, r = 0;
  for (int slot = 1; slot <= std::min<int>(s.BrBROD, kLastListedSlot); ++slot) {
    if (!exists(s, PLAYER_BASE + slot)) continue;
    if (slot >= kFirstSlotOfSecondColumn && x == kFirstX) {
      x += kSecondColumnShift;
      r = 0;
    }
    list.rows.push_back({static_cast<std::uint16_t>(PLAYER_BASE + slot), x, kFirstY + kRowHeight * r++});
  }
  list.second_column = existing_units(s, PLAYER_BASE, s.BrBROD) >= kUnitsForSecondColumn || x != kFirstX;
  return list;
}

HqObjectiveLine hq_objective_line(const GameState& s) {
  switch (s.victory[1].mission_type) {
    case MISSION_ESCORT:
      return {"MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(s.victory[1].escorted), 10, false};
    case MISSION_DESTROY_ALL:
      return {"TOTAL ACTIVE ENEMY UNITS: " + std::to_string(existing_units(s, COMPUTER_BASE, s.Br_PC_BROD)), 11, true};
    default:
      return {};
  }
}

}  // namespace thalvane
