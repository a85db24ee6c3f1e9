// Where a unit can move this order: king moves over water (aircraft also
// over land), never onto another unit, never through a corner closed by a
// diagonal ship's corner pieces, at most speed steps. Shown to the player as
// highlighted squares (range mark q = 1 in the terrain code), and computed
// for the order executor as a local reach mask.
#pragma once

#include <array>
#include <cstdint>

#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane {

constexpr int kReachRadius = 10;
constexpr int kReachSide = 2 * kReachRadius + 1;
constexpr int kRangeMark = 50;  // what marking adds to a terrain code

// 21 x 21 bytes centred on the moving unit; 1 = reachable this order.
struct ReachMask {
  Square centre;
  std::array<std::array<std::uint8_t, kReachSide>, kReachSide> bytes{};

  // True within 10 squares of the centre on both axes.
  bool in_window(int column, int row) const;
  // False for squares outside the window.
  bool reachable(int column, int row) const;
  void mark(int column, int row);
};

// The corner types of a square's pieces (1 -X-Y, 2 +X-Y, 3 +X+Y, 4 -X+Y):
// true when a piece closes that corner. drawn_only counts only the pieces
// drawn for the player.
bool corner_closed(const GameState& s, int column, int row, int corner_type, bool drawn_only);

// The reach mask of unit id: every unit blocks, every corner piece counts.
ReachMask find_reach(const Game& g, std::uint16_t id);
// Highlights the unit's range: hidden enemies and stray player slots do not
// block, only drawn corner pieces count; each square is redrawn.
void show_movement_range(Game& g, std::uint16_t id);
// Takes the highlight off every square of the speed box around the unit.
void hide_movement_range(Game& g, std::uint16_t id);

}  // namespace thalvane
