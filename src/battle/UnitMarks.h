// Where a unit's marks go on its square: the two-letter type label by
// heading, and the row of armour boxes (one per point of armour left) that
// a two-square ship carries on the square its heading leaves room on.
#pragma once

#include <cstdint>

#include "platform/gfx/Rect.h"
#include "world/GameState.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

constexpr int kLabelWidth = 14, kLabelHeight = 10;

// Main squares: player 60001..60099, computer 60201..60299.
constexpr bool is_main_square(int id) {
  return (id > PLAYER_BASE && id < PLAYER_BASE + 100) || (id > COMPUTER_BASE && id < COMPUTER_BASE + 100);
}

// The top-left corner of the type label of type code at heading.
platform::Point label_spot(int type, int heading);

// The armour boxes of one square: count boxes of width x 2 pixels, step
// pixels apart, in a row at top starting at left; count 0 draws none.
struct ArmourBoxes {
  int count = 0;
  int width = 0, step = 0;
  int top = 0, left = 0;
  friend constexpr bool operator==(const ArmourBoxes&, const ArmourBoxes&) = default;
};

// The boxes of the square of unit id (a second square shows its ship's armour).
ArmourBoxes armour_boxes(const GameState& s, const TypeCatalogue& types, std::uint16_t id);
// Box k (1-based) of the row.
constexpr platform::Rect armour_box(const ArmourBoxes& b, int k) {
  const int x = b.left + (k - 1) * (b.width + 1);
  return {x, b.top, x + b.width, b.top + 2};
}

}  // namespace thalvane
