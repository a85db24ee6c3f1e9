// What the graphics-set loader shares between its files: loading sheets and
// cutting tiles from them with one sticky error, so that the steps of a load
// read in order and the first failure stops the rest.
#pragma once

#include <string>
#include <string_view>

#include "gui/GraphicsSet.h"

namespace thalvane::graphics_set {

// A sheet loaded whole, and the name errors call it by.
struct Sheet {
  platform::Bitmap picture;
  std::string name;
};

class SheetCutter {
 public:
  SheetCutter(const platform::BaseDirectory& base, const ProgressStep& progress) : base_(base), progress_(progress) {}

  // Loads BMP/file into sheet; after a failure the sheet stays empty.
  void load(std::string_view file, Sheet& sheet);
  // Adds the list-sized tile whose top-left is (x, y) of sheet; a tile
  // reaching outside the sheet is an error naming it.
  void tile(const Sheet& sheet, platform::PictureList& list, int x, int y);
  // One step of the progress bar; none after a failure.
  void step();

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const platform::BaseDirectory& base_;
  const ProgressStep& progress_;
  std::string error_;
};

// The new-sheet row k and the sub-row of a unit picture row, when the row
// comes from the new sheets (a row of a two-square type).
struct NewSheetRow {
  int k = -1;          // -1: the row is not taken from the new sheets
  bool second = false; // the second square's row
};

// The row rule: where running picture row r comes from.
NewSheetRow new_sheet_row(const TypeCatalogue& types, int r);

// The 8 pictures of new-sheet row k for a first or second picture row.
void add_new_row(SheetCutter& cut, const Sheet& new_sheet, platform::PictureList& list, NewSheetRow row);
// The 144 fill pieces of a new sheet, 8 per new row.
void add_fill_pieces(SheetCutter& cut, const Sheet& new_sheet, platform::PictureList& list);

}  // namespace thalvane::graphics_set
