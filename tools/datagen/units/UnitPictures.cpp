// Placing a unit's drawing in its squares. A two-square ship lies along the
// line through the centres of its front and second squares; on a diagonal
// it is stretched (by up to the square root of two) so that it runs from
// corner to corner of the two squares as it runs end to end on the
// straight headings.
#include "datagen/units/UnitPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datagen/units/AircraftPictures.h"
#include "datagen/units/PortGunPictures.h"
#include "datagen/units/ShipDrawing.h"
#include "datagen/units/UnitSheetLayout.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;
using platform::Point;
using platform::Rect;

constexpr Point centre_in_block(NewCell c) { return {(c.i % 2) * kSquare + kSquare / 2, c.s * kSquare + kSquare / 2}; }

// The area of the block a ship at heading may paint: its two squares on a
// straight heading, the whole block on a diagonal.
Rect ship_area(int heading) {
  if (heading % 2 == 1) return {0, 0, kBlockSide, kBlockSide};
  const Point a = centre_in_block(kFrontCells[heading]), b = centre_in_block(kSecondCells[heading]);
  const int half = kSquare / 2;
  return {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
}

// How far a diagonal ship may be stretched: by the square root of two, but
// no further than keeps every corner of its hull and flight deck (the
// stern's corners stand out sideways) a pixel inside the block.
double diagonal_stretch(const ShipDesign& design) {
  const double reach = (kSquare - 1) * std::numbers::sqrt2;  // from the middle along the diagonal to a pixel short of the corner
  double stretch = std::numbers::sqrt2;
  for (const Vec2 v : outer_points(design))
    if (v.x != 0) stretch = std::min(stretch, (reach - std::abs(v.y)) / std::abs(v.x));
  return stretch;
}

Placement ship_placement(const ShipDesign& design, int heading) {
  const Point a = centre_in_block(kFrontCells[heading]), b = centre_in_block(kSecondCells[heading]);
  const double stretch = heading % 2 == 1 ? diagonal_stretch(design) : 1.0;
  return {{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}, heading, stretch};
}

}  // namespace

Bitmap single_square_picture(int picture_row, int heading, Side side) {
  if (picture_row == kPortGunRow) return port_gun_picture(heading);
  Bitmap picture(kSquare, kSquare, platform::colors::white);
  UnitPainter painter(picture, {0, 0, kSquare, kSquare}, Placement{{kSquare / 2.0, kSquare / 2.0}, heading}, side);
  if (shows_aircraft(picture_row)) {
    draw_aircraft(painter, picture_row);
  } else if (const ShipDesign* design = ship_design(picture_row)) {
    draw_ship(painter, *design);
  }
  return picture;
}

Bitmap two_square_block(const ShipDesign& design, int block, Side side) {
  Bitmap picture(kBlockSide, kBlockSide, platform::colors::white);
  for (int heading = 0; heading < kHeadings; ++heading) {
    if (kFrontCells[heading].i / 2 != block) continue;
    UnitPainter painter(picture, ship_area(heading), ship_placement(design, heading), side);
    draw_ship(painter, design);
  }
  return picture;
}

}  // namespace thalvane::datagen
