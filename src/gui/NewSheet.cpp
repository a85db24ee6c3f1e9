// The newer unit sheets (MR_new, MR_newPC): one 85-pixel row per two-square
// type, each two sub-rows of twelve cells in pairs, and the row rule that
// decides which unit picture rows come from them.
#include <array>

#include "gui/GraphicsSet_local.h"

namespace thalvane::graphics_set {
namespace {

constexpr int kNewRows = 18;
constexpr int kNewRowHeight = 85;
constexpr int kFirstTwoSquareCode = 50;
constexpr int kLastScannedCode = 109;

struct Cell {
  int i, s;  // cell 0..11 of sub-row 0 or 1
};
using EightCells = std::array<Cell, 8>;

// The cells of a new row behind pictures 0..7 of each use.
constexpr EightCells kFirstRowCells = {{{3, 0}, {7, 1}, {1, 1}, {8, 1}, {2, 1}, {10, 0}, {0, 0}, {5, 0}}};
constexpr EightCells kSecondRowCells = {{{2, 0}, {6, 0}, {1, 0}, {9, 0}, {3, 1}, {11, 1}, {0, 1}, {4, 1}}};
constexpr EightCells kFillCells = {{{9, 1}, {10, 1}, {4, 0}, {7, 0}, {5, 1}, {6, 1}, {8, 0}, {11, 0}}};

void add_cells(SheetCutter& cut, const Sheet& sheet, platform::PictureList& list, int k, const EightCells& cells) {
  for (const Cell c : cells) cut.tile(sheet, list, 42 * c.i + c.i / 2, kNewRowHeight * k + 42 * c.s);
}

}  // namespace

// Only types with a new-picture number take part: the scan would otherwise
// stop at an aircraft, auxiliary or port gun whose row is r or r - 1 (the
// fighter's row 7, say) and cut that row from a new-sheet row that is not there.
NewSheetRow new_sheet_row(const TypeCatalogue& types, int r) {
  for (int code = kFirstTwoSquareCode; code <= kLastScannedCode; ++code) {
    const TypeRecord& t = types.type(code);
    if (t.code.empty() || t.new_picture_row < 100) continue;
    if (t.picture_row == r) return {t.new_picture_row - 100, false};
    if (t.picture_row + 1 == r) return {t.new_picture_row - 100, true};
  }
  return {};
}

void add_new_row(SheetCutter& cut, const Sheet& new_sheet, platform::PictureList& list, NewSheetRow row) {
  add_cells(cut, new_sheet, list, row.k, row.second ? kSecondRowCells : kFirstRowCells);
}

void add_fill_pieces(SheetCutter& cut, const Sheet& new_sheet, platform::PictureList& list) {
  for (int k = 0; k < kNewRows; ++k) add_cells(cut, new_sheet, list, k, kFillCells);
}

}  // namespace thalvane::graphics_set
