// The HQ screen's order of battle: where each of the player's units is
// listed, a row of 25 pixels each, slots 1 to 21 in the first column and the
// slots above in a second one 300 pixels to the right; slots above 42 are
// counted but never listed. Worked out from the game state alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/GameState.h"

namespace thalvane {

struct OrderOfBattleRow {
  std::uint16_t id = 0;
  int x = 0, y = 0;  // the row's top-left: the type code stands there
};

struct OrderOfBattle {
  std::vector<OrderOfBattleRow> rows;
  bool second_column = false;  // its headers and the line between the columns
};

// The rows of the player's existing units in slot order.
OrderOfBattle order_of_battle(const GameState& s);

// The line above the list, for escort and annihilation missions.
struct HqObjectiveLine {
  std::string text;  // empty: no line
  int points = 10;
  bool bold = false;
};
HqObjectiveLine hq_objective_line(const GameState& s);

}  // namespace thalvane
