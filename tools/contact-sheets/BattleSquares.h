// Squares of the battle map composed from the unit picture lists the way the
// battle window draws them: the ground, then in a square beside a diagonal
// two-square ship the ship's fill piece, then the unit picture on the unit's
// own square. The corner rules are written down here from the game's rules
// rather than taken from the generator, so that the generator's tests can
// check its sheets against them.
#pragma once

#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"
#include "world/TypeCatalogue.h"

namespace thalvane::contact {

// The picture lists of one side.
struct UnitLists {
  std::vector<platform::Bitmap> pictures;  // 53 rows of 8: index 8 * picture row + heading
  std::vector<platform::Bitmap> fills;     // 18 rows of 8: index 8 * (new picture row - 100) + piece
};

// A 4 x 4-square map whose squares all show ground, with one two-square
// ship of type code whose front square stands at (2, 2) heading heading,
// its second square behind it, and for a diagonal heading the corner
// pieces recorded in the two squares beside it. Returns the 168 x 168 map.
// With marks, the squares also show where the type label (a plain box
// here) and the armour boxes of a fully armoured ship of side go.
platform::Bitmap compose_two_square_ship(const UnitLists& lists, const TypeCatalogue& types, int code, int heading,
                                         const platform::Bitmap& ground, bool marks = false, bool computer = false);

// One square of a single-square unit of type code at heading on ground,
// with the label box and armour boxes when marks is set.
platform::Bitmap compose_unit_square(const UnitLists& lists, const TypeCatalogue& types, int code, int heading,
                                     const platform::Bitmap& ground, bool marks, bool computer);

// Where the type label of type code at heading goes in its front square.
platform::Point label_spot(int code, int heading);
constexpr int kLabelWidth = 14, kLabelHeight = 10;

constexpr int kMapSquares = 4;
constexpr int kShipX = 2, kShipY = 2;

}  // namespace thalvane::contact
