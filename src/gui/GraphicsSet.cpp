// Loading the graphics set: the sheets in a fixed order, with the progress
// steps the loading screen counts (17 in all).
#include "gui/GraphicsSet.h"

#include <array>

#include "gui/GraphicsSet_local.h"

namespace thalvane {
namespace {

using graphics_set::Sheet;
using graphics_set::SheetCutter;
using platform::PictureList;

// Cuts the bitmap sheets into the picture lists of a GraphicsSet. load_graphics_set empties the
// lists and runs a Loader, which takes the sheets in a fixed order through one SheetCutter and
// returns that cutter's error at the end. Plain sheets are described by rows of GridSheet tables,
// while unit sheets go row by row through new_sheet_row, which chooses between the new sheet and
// an old one. Background tiles and terrain textures are emptied by the load but filled by their
// own functions, so these must be called after it.
constexpr int kPictureRows = 53;  // the old sheets hold rows 0..40; 41..52 exist only in the new sheets
constexpr int kHeadings = 8;

// When an old unit sheet gives its progress step.
enum class StepAt { none, after_load, after_rows };

// The rows of a side's three old sheets add up to 16 + 17 + 8 = 41, the running row at which the
// rows found only in the new sheet begin.
struct OldSheet {
  const char* file;
  int rows;
  StepAt step;
};

// One side's unit sheets: the new sheet and the three old ones in order.
struct UnitSheets {
  const char* new_sheet;
  std::array<OldSheet, 3> old;
};

constexpr UnitSheets kPlayerSheets = {
    "MR_new.BMP", {{{"MR_OBJ.BMP", 16, StepAt::none}, {"MR_OBJ2.BMP", 17, StepAt::after_load}, {"MR_OBJ3.BMP", 8, StepAt::after_load}}}};
constexpr UnitSheets kComputerSheets = {
    "MR_newPC.BMP",
    {{{"MR_OBJpc.BMP", 16, StepAt::after_rows}, {"MR_OBJ2pc.BMP", 17, StepAt::none}, {"MR_OBJ3pc.BMP", 8, StepAt::after_load}}}};

// Declared ahead because Loader::grid takes it by reference before its definition, which stands
// beside the tables that use it.
struct GridSheet;

class Loader {
 public:
  Loader(const platform::BaseDirectory& base, const TypeCatalogue& types, GraphicsSet& set, const ProgressStep& progress)
      : cut_(base, progress), types_(types), set_(set) {}

  std::string run();

 private:
  void grid(const GridSheet& g);
  void unit_pictures(const UnitSheets& sheets, Sheet& new_sheet, PictureList& list);
  // Picture row r: from the new sheet when the row rule says so, else from old_row.
  void unit_row(const Sheet& new_sheet, const Sheet* old_sheet, int old_row, int r, PictureList& list);
  void large_pictures();

  SheetCutter cut_;
  const TypeCatalogue& types_;
  GraphicsSet& set_;
};

void Loader::unit_row(const Sheet& new_sheet, const Sheet* old_sheet, int old_row, int r, PictureList& list) {
  const auto row = graphics_set::new_sheet_row(types_, r);
  if (row.k >= 0) return graphics_set::add_new_row(cut_, new_sheet, list, row);
  // Rows from 41 on come without an old sheet. If the row rule does not send such a row to the new
  // sheet, nothing is added, and the rows after it no longer sit at 8 row + heading.
  if (!old_sheet) return;
  // 43 is a 42-pixel tile and its one-pixel gap: heading 3 of old row 2 is cut at (129, 86).
  for (int h = 0; h < kHeadings; ++h) cut_.tile(*old_sheet, list, 43 * h, 43 * old_row);
}

void Loader::unit_pictures(const UnitSheets& sheets, Sheet& new_sheet, PictureList& list) {
  // The new sheet belongs to the caller because run() cuts the fill pieces from it after both
  // sides' units are done.
  cut_.load(sheets.new_sheet, new_sheet);
  cut_.step();
  // r runs on across the old sheets while row restarts in each: row 0 of the second sheet is r =
  // 16, and row 0 of the third is r = 33.
  int r = 0;
  for (const OldSheet& old : sheets.old) {
    Sheet sheet;
    cut_.load(old.file, sheet);
    if (old.step == StepAt::after_load) cut_.step();
    for (int row = 0; row < old.rows; ++row) unit_row(new_sheet, &sheet, row, r++, list);
    if (old.step == StepAt::after_rows) cut_.step();
  }
  for (; r < kPictureRows; ++r) unit_row(new_sheet, nullptr, 0, r, list);
}

// Two blocks of columns (8, then 5), three pictures to a column.
void Loader::large_pictures() {
  Sheet sheet;
  cut_.load("VELIKA.BMP", sheet);
  constexpr int kColumns[] = {8, 5};
  // Tiles are 120 by 33 with a one-pixel gap, so columns step by 121, rows by 34 and blocks by 3 *
  // 34 = 102. Pictures go into the list down each column: m = 1, i = 2, j = 3 is cut at (121, 170)
  // and lands at index 24 + 3 + 2 = 29.
  for (int m = 0; m < 2; ++m)
    for (int i = 1; i <= kColumns[m]; ++i)
      for (int j = 1; j <= 3; ++j) cut_.tile(sheet, set_.large_pictures, 121 * (i - 1), 102 * m + 34 * (j - 1));
}

// A sheet cut as one grid: a one-pixel gap between tiles unless gap is 0;
// step: a progress step follows it.
struct GridSheet {
  const char* file;
  PictureList GraphicsSet::*list;
  int columns, rows, gap;
  bool step;
};

// The sheets before the unit pictures, and after them up to the fill pieces.
const GridSheet kGridsBeforeUnits[] = {
    {"MR_POZ.BMP", &GraphicsSet::sea_tiles, 7, 1, 1, true},
    {"MR_SIM.BMP", &GraphicsSet::map_symbols, 12, 1, 1, true},
    {"MR_COSAK.BMP", &GraphicsSet::corner_pieces, 4, 4, 1, true},
    {"MR_ZEM.BMP", &GraphicsSet::land_pieces, 5, 10, 1, false},
    {"ZASTAVE.BMP", &GraphicsSet::flags, 4, 1, 1, true},
    {"MR_OZN.BMP", &GraphicsSet::type_labels, 3, 15, 1, true},
    {"MR_OZN2.BMP", &GraphicsSet::acted_type_labels, 3, 15, 1, true},
    {"MR_OZNpc.BMP", &GraphicsSet::computer_type_labels, 3, 15, 1, false},
};
const GridSheet kShadingGrid = {"MR_SARA.BMP", &GraphicsSet::detection_shading, 3, 1, 1, true};
const GridSheet kGridsAfterLargePictures[] = {
    {"MR_BUM.BMP", &GraphicsSet::explosion_frames, 4, 3, 1, false},
    {"jungleMEGA.BMP", &GraphicsSet::land_texture, 6, 6, 0, true},
    {"MR_MZAS.BMP", &GraphicsSet::small_flags, 4, 1, 1, true},
    {"MR_STETA.BMP", &GraphicsSet::damage_marks, 4, 1, 1, false},
};

void Loader::grid(const GridSheet& g) {
  Sheet sheet;
  cut_.load(g.file, sheet);
  PictureList& list = set_.*g.list;
  // Row by row, so a tile's index is columns * j + i. In a label sheet of 3 columns with 14 by 10
  // tiles and gap 1, column 2 of row 3 is cut at (30, 33) and gets index 11.
  for (int j = 0; j < g.rows; ++j)
    for (int i = 0; i < g.columns; ++i) cut_.tile(sheet, list, (list.width() + g.gap) * i, (list.height() + g.gap) * j);
  if (g.step) cut_.step();
}

// The progress steps made here and in the tables add up to 1 + 6 + 3 + 3 + 1 + 1 + 2 = 17.
// Changing a step flag or a StepAt changes that total, which the loading screen counts on.
std::string Loader::run() {
  Sheet brush, empty_tile, player_new, computer_new;
  cut_.load("BRUSH2.BMP", brush);
  set_.brush = brush.picture;
  cut_.load("0.BMP", empty_tile);
  cut_.step();
  for (const GridSheet& g : kGridsBeforeUnits) grid(g);
  unit_pictures(kPlayerSheets, player_new, set_.player_units);
  unit_pictures(kComputerSheets, computer_new, set_.computer_units);
  grid(kShadingGrid);
  large_pictures();
  cut_.step();
  for (const GridSheet& g : kGridsAfterLargePictures) grid(g);
  graphics_set::add_fill_pieces(cut_, player_new, set_.player_fill_pieces);
  graphics_set::add_fill_pieces(cut_, computer_new, set_.computer_fill_pieces);
  return cut_.error();
}

// Tiles are added to what a list already holds, so a list missing here would keep its old pictures
// in front on a second load. The brush is not a list; run() assigns it anew.
void clear_lists(GraphicsSet& set) {
  for (PictureList* list :
       {&set.sea_tiles, &set.background_tiles, &set.map_symbols, &set.corner_pieces, &set.land_pieces, &set.terrain_textures,
        &set.land_texture, &set.detection_shading, &set.player_units, &set.computer_units, &set.player_fill_pieces,
        &set.computer_fill_pieces, &set.type_labels, &set.acted_type_labels, &set.computer_type_labels, &set.flags,
        &set.small_flags, &set.large_pictures, &set.explosion_frames, &set.damage_marks})
    list->clear();
}

}  // namespace

std::string load_graphics_set(const platform::BaseDirectory& base, const TypeCatalogue& types, GraphicsSet& set,
                              const ProgressStep& progress) {
  clear_lists(set);
  set.load_problem = Loader(base, types, set, progress).run();
  return set.load_problem;
}

std::string load_terrain_textures(const platform::BaseDirectory& base, int t, GraphicsSet& set) {
  set.terrain_textures.clear();
  // Row 0 would put the cut at y = -43. The list is already empty at this point, so a refusal
  // leaves no textures of an earlier mission behind.
  if (t < 1) return "BMP/MR_TEX.BMP has no texture row " + std::to_string(t) + " (rows count from 1)";
  // Named rather than passed as a temporary because the cutter keeps a reference to it.
  const ProgressStep no_progress;
  SheetCutter cut(base, no_progress);
  Sheet empty_tile, sheet;
  cut.load("0.BMP", empty_tile);
  cut.load("MR_TEX.BMP", sheet);
  // Each step cuts a pair of tiles that touch, with one gap pixel after the pair (42 + 42 + 1 =
  // 85); 17 pairs give 34 textures. For t = 3 and i = 1 the cuts are at (85, 86) and (127, 86), at
  // indexes 2 and 3.
  for (int i = 0; i <= 16; ++i) {
    cut.tile(sheet, set.terrain_textures, 85 * i, 43 * (t - 1));
    cut.tile(sheet, set.terrain_textures, 85 * i + 42, 43 * (t - 1));
  }
  // Drops the tiles cut before the failure, so the list is either whole or empty.
  if (cut.failed()) set.terrain_textures.clear();
  return cut.error();
}

void copy_background_tiles(GraphicsSet& set) {
  set.background_tiles.clear();
  // Adding in order gives a background tile the same index as its sea tile.
  for (int i = 0; i < set.sea_tiles.count(); ++i) set.background_tiles.add(set.sea_tiles.picture(i));
}

}  // namespace thalvane
