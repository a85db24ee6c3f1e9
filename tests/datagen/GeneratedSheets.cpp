// Generating the sheets once per test program, and cutting them by the
// game's new-row cell map, written down here from the game's rules rather
// than taken from the generator, so that the tests check one against the
// other.
#include "datagen/GeneratedSheets.h"

#include <optional>

#include "contact-sheets/TypeRows.h"
#include "datagen/units/UnitSheets.h"

namespace thalvane::datagen::testing {
namespace {

using platform::Bitmap;

constexpr int kSquare = 42;

// What each cell of a new row holds, sub-row by sub-row, cell 0 to 11:
// F front square, S second square (digit: heading), C fill piece (digit: piece).
constexpr const char* kNewRowCells[2] = {
    "F6 S2 S0 F0 C2 F7 S1 C3 C6 S3 F5 C7",
    "S6 F2 F4 S4 S7 C4 C5 F1 F3 C0 C1 S5",
};

// The cell of a new row holding picture number of kind ('F', 'S' or 'C').
platform::Point cell_of(char kind, int number) {
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 12; ++i) {
      const char* token = kNewRowCells[s] + 3 * i;
      if (token[0] == kind && token[1] - '0' == number) return {kSquare * i + i / 2, kSquare * s};
    }
  return {-1000, -1000};
}

Bitmap cut(const Bitmap& sheet, int x, int y) {
  Bitmap tile(kSquare, kSquare, platform::colors::white);
  for (int ty = 0; ty < kSquare; ++ty)
    for (int tx = 0; tx < kSquare; ++tx)
      if (sheet.contains(x + tx, y + ty)) tile.set(tx, ty, sheet.at(x + tx, y + ty));
  return tile;
}

// The row rule: the two-square type whose first row is row (front squares)
// or whose first row is row - 1 (second squares), scanning 50 upwards.
std::optional<std::pair<int, char>> new_row_for(const TypeCatalogue& types, int row) {
  for (int code = 50; code <= 109; ++code) {
    const TypeRecord& t = types.type(code);
    if (t.code.empty() || t.new_picture_row < 100) continue;
    if (t.picture_row == row) return std::pair{t.new_picture_row - 100, 'F'};
    if (t.picture_row + 1 == row) return std::pair{t.new_picture_row - 100, 'S'};
  }
  return std::nullopt;
}

// The sheet and row within it of old picture row row.
std::pair<const Bitmap*, int> old_place(const std::vector<Bitmap>& sheets, int row) {
  constexpr int kFirstRows[] = {0, 16, 33};
  int n = 2;
  while (row < kFirstRows[n]) --n;
  return {&sheets[n], row - kFirstRows[n]};
}

UnitLists cut_unit_lists(const std::vector<Bitmap>& old_sheets, const Bitmap& new_sheet, const TypeCatalogue& types) {
  UnitLists lists;
  for (int row = 0; row < 53; ++row)
    for (int h = 0; h < 8; ++h) {
      if (const auto from_new = new_row_for(types, row)) {
        const platform::Point c = cell_of(from_new->second, h);
        lists.pictures.push_back(cut(new_sheet, c.x, 85 * from_new->first + c.y));
      } else if (row <= 40) {
        const auto [sheet, sheet_row] = old_place(old_sheets, row);
        lists.pictures.push_back(cut(*sheet, 43 * h, 43 * sheet_row));
      } else {
        lists.pictures.emplace_back(kSquare, kSquare, platform::colors::white);
      }
    }
  for (int k = 0; k < 18; ++k)
    for (int n = 0; n < 8; ++n) {
      const platform::Point c = cell_of('C', n);
      lists.fills.push_back(cut(new_sheet, c.x, 85 * k + c.y));
    }
  return lists;
}

SideSheets make_sheets(Side side) {
  SideSheets sheets;
  for (const OldSheet& sheet : kOldSheets) sheets.old_sheets.push_back(old_unit_sheet(sheet, side, catalogue()));
  sheets.new_sheet = new_unit_sheet(side, catalogue());
  sheets.lists = cut_unit_lists(sheets.old_sheets, sheets.new_sheet, catalogue());
  return sheets;
}

}  // namespace

const TypeCatalogue& catalogue() {
  static const TypeCatalogue types;
  return types;
}

bool is_two_square_row(int row) { return contact::is_two_square_row(catalogue(), row); }
std::vector<int> defined_codes() { return contact::defined_codes(catalogue()); }
std::vector<int> two_square_codes() { return contact::two_square_codes(catalogue()); }
std::string types_of_row(int row) { return contact::types_of_row(catalogue(), row); }

const SideSheets& generated_sheets(Side side) {
  static const SideSheets player = make_sheets(Side::player), computer = make_sheets(Side::computer);
  return side == Side::player ? player : computer;
}

}  // namespace thalvane::datagen::testing
