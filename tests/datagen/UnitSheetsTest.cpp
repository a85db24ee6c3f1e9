// The unit sheets as files: each in exactly the size its tile geometry
// needs, white (transparent) around every unit and nowhere inside one, no
// pure green (which squares replace by land), and the same bytes on every run.
#include "datagen/units/UnitSheets.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/GeneratedSheets.h"
#include "datagen/units/CornerPieces.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;
using platform::Rect;

struct SheetSize {
  const char* file;
  int width, height;
};

TEST(UnitSheets, EveryFileHasTheSizeOfItsTiles) {
  std::string folder = (std::filesystem::temp_directory_path() / "thalvane-unit-sheets-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::filesystem::path root = folder;
  generate_unit_sheets(DataTree(root));
  // 8 tiles of 42 with a one-pixel gap across; rows of 43 pixels, the last without its gap.
  const SheetSize sizes[] = {
      {"MR_OBJ.BMP", 343, 687},   {"MR_OBJpc.BMP", 343, 687},    {"MR_OBJ2.BMP", 343, 730}, {"MR_OBJ2pc.BMP", 343, 730},
      {"MR_OBJ3.BMP", 343, 343},  {"MR_OBJ3pc.BMP", 343, 343},   {"MR_new.BMP", 509, 1529}, {"MR_newPC.BMP", 509, 1529},
      {"MR_COSAK.BMP", 171, 171},
  };
  for (const SheetSize& s : sizes) {
    Bitmap sheet;
    std::string error;
    ASSERT_TRUE(platform::load_image(root / "BMP" / s.file, s.file, sheet, error)) << error;
    EXPECT_EQ(sheet.width(), s.width) << s.file;
    EXPECT_EQ(sheet.height(), s.height) << s.file;
  }
  std::filesystem::remove_all(root);
}

TEST(UnitSheets, SameBytesOnEveryRun) {
  const TypeCatalogue types;
  for (const Side side : {Side::player, Side::computer}) {
    for (const OldSheet& sheet : kOldSheets)
      EXPECT_EQ(platform::encode_bmp(old_unit_sheet(sheet, side, types)), platform::encode_bmp(old_unit_sheet(sheet, side, types)));
    EXPECT_EQ(platform::encode_bmp(new_unit_sheet(side, types)), platform::encode_bmp(new_unit_sheet(side, types)));
  }
  EXPECT_EQ(platform::encode_bmp(corner_sheet()), platform::encode_bmp(corner_sheet()));
}

bool is_white(const Bitmap& b, int x, int y) { return b.color_at(x, y) == platform::colors::white; }

// The white pixels of area that no path of white pixels joins to its border:
// holes through which the ground would show inside a unit.
int white_holes(const Bitmap& b, Rect area) {
  std::vector<char> reached(std::size_t(area.width()) * area.height(), 0);
  std::vector<platform::Point> todo;
  const auto visit = [&](int x, int y) {
    if (!area.contains(x, y) || !is_white(b, x, y)) return;
    char& r = reached[std::size_t(y - area.y1) * area.width() + (x - area.x1)];
    if (!r) r = 1, todo.push_back({x, y});
  };
  for (int x = area.x1; x < area.x2; ++x) visit(x, area.y1), visit(x, area.y2 - 1);
  for (int y = area.y1; y < area.y2; ++y) visit(area.x1, y), visit(area.x2 - 1, y);
  while (!todo.empty()) {
    const platform::Point p = todo.back();
    todo.pop_back();
    visit(p.x - 1, p.y), visit(p.x + 1, p.y), visit(p.x, p.y - 1), visit(p.x, p.y + 1);
  }
  int holes = 0;
  for (int y = area.y1; y < area.y2; ++y)
    for (int x = area.x1; x < area.x2; ++x) holes += is_white(b, x, y) && !reached[std::size_t(y - area.y1) * area.width() + (x - area.x1)];
  return holes;
}

// Pixels on the border of area that are not white.
int border_marks(const Bitmap& b, Rect area) {
  int marks = 0;
  for (int x = area.x1; x < area.x2; ++x) marks += !is_white(b, x, area.y1) + !is_white(b, x, area.y2 - 1);
  for (int y = area.y1 + 1; y < area.y2 - 1; ++y) marks += !is_white(b, area.x1, y) + !is_white(b, area.x2 - 1, y);
  return marks;
}

// The areas one unit is drawn in: every tile of an old sheet except the
// rows of two-square ships, and each ship of every block of the new sheet.
std::vector<Rect> unit_areas_of_old_sheet(int first_row, int rows) {
  std::vector<Rect> areas;
  for (int row = 0; row < rows; ++row)
    for (int h = 0; h < 8 && !testing::is_two_square_row(first_row + row); ++h)
      areas.push_back(platform::rect_at(43 * h, 43 * row, 42, 42));
  return areas;
}

std::vector<Rect> unit_areas_of_new_sheet() {
  std::vector<Rect> areas;
  for (int k = 0; k < kNewRows; ++k) {
    const int y = 85 * k;
    areas.push_back(platform::rect_at(0, y, 42, 84));    // heading north
    areas.push_back(platform::rect_at(42, y, 42, 84));   // heading south
    areas.push_back(platform::rect_at(85, y, 84, 42));   // heading east
    areas.push_back(platform::rect_at(85, y + 42, 84, 42));  // heading west
    for (int b = 2; b < 6; ++b) areas.push_back(platform::rect_at(85 * b, y, 84, 84));  // the diagonals
  }
  return areas;
}

// Pixels of the sheet outside every area that are not white.
int marks_outside(const Bitmap& sheet, const std::vector<Rect>& areas) {
  int marks = 0;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      bool inside = false;
      for (const Rect& r : areas) inside = inside || r.contains(x, y);
      marks += !inside && !is_white(sheet, x, y);
    }
  return marks;
}

int pure_green(const Bitmap& sheet) {
  int n = 0;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) n += sheet.color_at(x, y) == platform::colors::green;
  return n;
}

TEST(UnitSheets, WhiteAroundEveryUnitAndNeverInsideOne) {
  for (const Side side : {Side::player, Side::computer}) {
    const testing::SideSheets& sheets = testing::generated_sheets(side);
    struct Check {
      std::string_view file;
      const Bitmap* sheet;
      std::vector<Rect> areas;
    };
    std::vector<Check> checks;
    for (std::size_t n = 0; n < sheets.old_sheets.size(); ++n)
      checks.push_back({kOldSheets[n].player_file, &sheets.old_sheets[n], unit_areas_of_old_sheet(kOldSheets[n].first_row, kOldSheets[n].rows)});
    checks.push_back({kNewSheetPlayer, &sheets.new_sheet, unit_areas_of_new_sheet()});
    EXPECT_EQ(marks_outside(sheets.new_sheet, checks.back().areas), 0);
    for (const auto& [file, sheet, areas] : checks) {
      EXPECT_EQ(pure_green(*sheet), 0) << file;
      for (const Rect& r : areas) {
        SCOPED_TRACE(std::string(file) + " area at " + std::to_string(r.x1) + ", " + std::to_string(r.y1));
        EXPECT_EQ(border_marks(*sheet, r), 0) << "the unit touches the edge of its area";
        EXPECT_EQ(white_holes(*sheet, r), 0) << "white inside the unit";
      }
    }
  }
}

TEST(UnitSheets, CornerPiecesHaveNoHoles) {
  const Bitmap sheet = corner_sheet();
  EXPECT_EQ(pure_green(sheet), 0);
  for (int flag = 0; flag < kClassFlags; ++flag)
    for (int p = 0; p < kDirections; ++p) EXPECT_EQ(white_holes(sheet, platform::rect_at(43 * p, 43 * flag, 42, 42)), 0);
}

}  // namespace
}  // namespace thalvane::datagen
