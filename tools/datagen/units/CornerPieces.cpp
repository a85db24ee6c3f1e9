// A corner piece is cut like a fill piece: a plain stretch of hull (no bow,
// stern or fittings) is drawn along the diagonal of a 2 x 2 block, and the
// square beside the diagonal is taken. The hull then fills the corner of
// the piece between direction p and the next direction anticlockwise,
// where the ship's two squares meet.
#include "datagen/units/CornerPieces.h"

#include "datagen/units/UnitPainter.h"
#include "datagen/units/UnitSheetLayout.h"
#include "platform/gfx/Canvas.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;

// Beam and whether the hull carries a flight deck, by class flag.
struct ClassHull {
  double beam;
  bool flight_deck;
};
constexpr ClassHull kClassHulls[kClassFlags] = {{18, true}, {16, false}, {13, false}, {15, true}};

// For direction p: the heading of a hull through the block that passes the
// piece's corner, and the piece's square in the block (column, row).
struct PieceCut {
  int heading, column, row;
};
constexpr PieceCut kCuts[kDirections] = {{7, 1, 1}, {1, 0, 1}, {7, 0, 0}, {1, 1, 0}};

Bitmap hull_block(const ClassHull& hull, int heading) {
  Bitmap block(kBlockSide, kBlockSide, platform::colors::white);
  UnitPainter painter(block, {0, 0, kBlockSide, kBlockSide}, Placement{{kSquare, kSquare}, heading}, Side::neutral);
  const double half = hull.beam / 2, reach = kBlockSide;  // well past the block's corners
  painter.part(box(-reach, -half, reach, half), Role::hull, Role::outline);
  if (hull.flight_deck) {
    painter.part(box(-reach, -half + 1, reach, half - 1), Role::flight_deck, Role::outline);
    painter.part(box(-reach, -0.5, reach, 0.5), Role::marking);
  } else {
    painter.part(box(-reach, -half + 1.6, reach, half - 1.6), Role::deck);
  }
  return block;
}

}  // namespace

Bitmap corner_piece(int class_flag, int direction) {
  const PieceCut cut = kCuts[direction - 1];
  const Bitmap block = hull_block(kClassHulls[class_flag], cut.heading);
  Bitmap piece(kSquare, kSquare, platform::colors::white);
  platform::Canvas canvas(piece);
  canvas.copy_rect({0, 0, kSquare, kSquare}, block, platform::rect_at(cut.column * kSquare, cut.row * kSquare, kSquare, kSquare));
  return piece;
}

Bitmap corner_sheet() {
  const platform::Point size = gap_sheet_size(kDirections, kClassFlags);
  Bitmap sheet(size.x, size.y, platform::colors::white);
  platform::Canvas canvas(sheet);
  for (int flag = 0; flag < kClassFlags; ++flag)
    for (int p = 1; p <= kDirections; ++p) {
      const platform::Point at = gap_tile(p - 1, flag);
      canvas.draw(at.x, at.y, corner_piece(flag, p));
    }
  return sheet;
}

}  // namespace thalvane::datagen
