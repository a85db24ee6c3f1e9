// Where every unit picture sits in the unit sheets. The old sheets hold 8
// headings per picture row as 42 x 42 tiles with a one-pixel gap. A row of
// the new sheet is 85 pixels high and holds six 84 x 84 blocks, each a
// two-square ship drawn whole over 2 x 2 squares: the north and south ships
// side by side, the east and west ships one above the other, and one block
// per diagonal heading in which the hull runs corner to corner and the two
// squares beside it hold the fill pieces. The game cuts the blocks into
// cells (i, s): cell i of sub-row s lies at x = 42 i + i / 2, y = 42 s.
#pragma once

#include <string_view>

#include "platform/gfx/Rect.h"

namespace thalvane::datagen {

constexpr int kSquare = 42;
constexpr int kHeadings = 8;

struct OldSheet {
  std::string_view player_file, computer_file;
  int first_row, rows;  // the picture rows it holds
};

// The three old sheets, in the order the game reads them.
constexpr OldSheet kOldSheets[] = {
    {"BMP/MR_OBJ.BMP", "BMP/MR_OBJpc.BMP", 0, 16},
    {"BMP/MR_OBJ2.BMP", "BMP/MR_OBJ2pc.BMP", 16, 17},
    {"BMP/MR_OBJ3.BMP", "BMP/MR_OBJ3pc.BMP", 33, 8},
};
constexpr std::string_view kNewSheetPlayer = "BMP/MR_new.BMP";
constexpr std::string_view kNewSheetComputer = "BMP/MR_newPC.BMP";
constexpr std::string_view kCornerSheet = "BMP/MR_COSAK.BMP";

// Tiles in a grid with a one-pixel gap: tile (column, row) and the size of
// a sheet of columns x rows tiles (no gap after the last).
constexpr platform::Point gap_tile(int column, int row) { return {(kSquare + 1) * column, (kSquare + 1) * row}; }
constexpr platform::Point gap_sheet_size(int columns, int rows) {
  return {(kSquare + 1) * columns - 1, (kSquare + 1) * rows - 1};
}

constexpr int kNewRows = 18;
constexpr int kNewRowHeight = 85;
constexpr int kBlocks = 6;
constexpr int kBlockSide = 2 * kSquare;

// A cell of a new row: column i (0..11), sub-row s (0..1).
struct NewCell {
  int i, s;
};
// The cell holding the front square of a two-square ship, by heading.
constexpr NewCell kFrontCells[kHeadings] = {{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}};
// The cell holding its second square, by heading.
constexpr NewCell kSecondCells[kHeadings] = {{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}};

// The top-left pixel of a cell, within its new row.
constexpr platform::Point new_cell_origin(NewCell c) { return {kSquare * c.i + c.i / 2, kSquare * c.s}; }
// The top-left pixel of block b (0..5), within its new row.
constexpr platform::Point block_origin(int b) { return {(kBlockSide + 1) * b, 0}; }
constexpr platform::Point new_sheet_size() { return {(kBlockSide + 1) * kBlocks - 1, kNewRowHeight * kNewRows - 1}; }

}  // namespace thalvane::datagen
