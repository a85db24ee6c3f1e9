// Assembling the unit sheets from the pictures and writing them.
#include "datagen/units/UnitSheets.h"

#include <algorithm>
#include <vector>

#include "datagen/units/CornerPieces.h"
#include "datagen/units/UnitPictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Point;

// A two-square type's pictures: its first picture row and its new row.
struct TwoSquareShip {
  // first_row is the picture row of the front squares; the second squares take the row after it.
  // new_row counts from 0, so a new_picture_row of 103 is kept as 3.
  int first_row, new_row;
  const ShipDesign* design;
};

// Every two-square type that has a design, from the catalogue.
std::vector<TwoSquareShip> two_square_ships(const TypeCatalogue& types) {
  std::vector<TwoSquareShip> ships;
  for (int code = 0; code <= kMaxTypeCode; ++code) {
    const TypeRecord& t = types.type(code);
    const ShipDesign* design = ship_design(t.picture_row);
    // Requiring at least 100 keeps new_row from going negative after the subtraction.
    if (is_two_square(code) && !t.code.empty() && t.new_picture_row >= 100 && design)
      ships.push_back({t.picture_row, t.new_picture_row - 100, design});
  }
  return ships;
}

// The result points into ships, so it holds only while that vector lives and is not changed; it is
// null when nothing matches.
template <class Match>
const TwoSquareShip* find_ship(const std::vector<TwoSquareShip>& ships, Match match) {
  const auto found = std::find_if(ships.begin(), ships.end(), match);
  return found == ships.end() ? nullptr : &*found;
}

// The six blocks of a new row side by side, 84 pixels high.
Bitmap new_row_strip(const ShipDesign& design, Side side) {
  const Point size = new_sheet_size();
  Bitmap strip(size.x, kBlockSide, platform::colors::white);
  Canvas canvas(strip);
  // Blocks start 85 pixels apart and are 84 wide, which leaves a white column between neighbours.
  // The last starts at 425 and ends flush with the strip's width of 509.
  for (int b = 0; b < kBlocks; ++b) canvas.draw(block_origin(b).x, 0, two_square_block(design, b, side));
  return strip;
}

// Copies the cells (front or second squares) of a new row into an old sheet row.
void copy_cells(Canvas& sheet, int sheet_row, const Bitmap& strip, const NewCell (&cells)[kHeadings]) {
  for (int h = 0; h < kHeadings; ++h) {
    // For heading 1 the front cell is {7, 1}, so the square is read from (297, 42) in the strip
    // and lands at x = 43 in the sheet.
    const Point from = new_cell_origin(cells[h]), to = gap_tile(h, sheet_row);
    sheet.copy_rect(platform::rect_at(to.x, to.y, kSquare, kSquare), strip, platform::rect_at(from.x, from.y, kSquare, kSquare));
  }
}

// Chooses the row's source by picture row: with a ship whose first_row is 20, row 20 gets its
// front squares and row 21 its second squares. The front test comes first, so a row that starts
// one ship is not taken as the second row of another. All other rows are drawn square by square.
void draw_old_row(Canvas& sheet, int sheet_row, int picture_row, Side side, const std::vector<TwoSquareShip>& ships) {
  const auto first_row_is = [](int row) { return [row](const TwoSquareShip& s) { return s.first_row == row; }; };
  if (const TwoSquareShip* front = find_ship(ships, first_row_is(picture_row))) {
    copy_cells(sheet, sheet_row, new_row_strip(*front->design, side), kFrontCells);
  } else if (const TwoSquareShip* back = find_ship(ships, first_row_is(picture_row - 1))) {
    copy_cells(sheet, sheet_row, new_row_strip(*back->design, side), kSecondCells);
  } else {
    for (int h = 0; h < kHeadings; ++h) {
      const Point at = gap_tile(h, sheet_row);
      sheet.draw(at.x, at.y, single_square_picture(picture_row, h, side));
    }
  }
}

void write_bmp(const DataTree& tree, std::string_view file, const Bitmap& picture) {
  tree.write(file, platform::encode_bmp(picture));
}

}  // namespace

Bitmap old_unit_sheet(const OldSheet& sheet, Side side, const TypeCatalogue& types) {
  const Point size = gap_sheet_size(kHeadings, sheet.rows);
  Bitmap picture(size.x, size.y, platform::colors::white);
  Canvas canvas(picture);
  const std::vector<TwoSquareShip> ships = two_square_ships(types);
  // Ships are looked up by picture row, not sheet row: in the sheet that starts at 16, sheet row 4
  // is picture row 20.
  for (int row = 0; row < sheet.rows; ++row) draw_old_row(canvas, row, sheet.first_row + row, side, ships);
  return picture;
}

Bitmap new_unit_sheet(Side side, const TypeCatalogue& types) {
  const Point size = new_sheet_size();
  Bitmap picture(size.x, size.y, platform::colors::white);
  Canvas canvas(picture);
  // Row k starts at y = 85 k, and types whose row falls outside the sheet's 18 are passed over.
  // Rows no type claims stay white.
  for (const TwoSquareShip& ship : two_square_ships(types))
    if (ship.new_row >= 0 && ship.new_row < kNewRows) canvas.draw(0, kNewRowHeight * ship.new_row, new_row_strip(*ship.design, side));
  return picture;
}

void generate_unit_sheets(const DataTree& tree) {
  const TypeCatalogue types;
  for (const OldSheet& sheet : kOldSheets) {
    write_bmp(tree, sheet.player_file, old_unit_sheet(sheet, Side::player, types));
    write_bmp(tree, sheet.computer_file, old_unit_sheet(sheet, Side::computer, types));
  }
  write_bmp(tree, kNewSheetPlayer, new_unit_sheet(Side::player, types));
  write_bmp(tree, kNewSheetComputer, new_unit_sheet(Side::computer, types));
  // The corner pieces are written once, since a single file serves both sides.
  write_bmp(tree, kCornerSheet, corner_sheet());
}

}  // namespace thalvane::datagen
