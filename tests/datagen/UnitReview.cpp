// Contact sheets of every unit picture, for a person to look at: run
//   THALVANE_REVIEW_PICTURES=1 build/tests/datagen_tests --gtest_filter='Review.*'
// and open build/review/units/*.png. The pictures lists as the game cuts
// them (twice their size, and at the strategic view's 21 pixels), the
// sheets as written, the two-square ships assembled on sea, and every type
// as the battle map shows it with its label box and armour boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/GeneratedSheets.h"
#include "datagen/ReviewPictures.h"
#include "datagen/units/CornerPieces.h"
#include "platform/gfx/Canvas.h"

namespace thalvane::datagen::testing {
namespace {

using platform::Bitmap;

constexpr int kRows = 53;

std::string side_name(Side side) { return side == Side::player ? "player" : "computer"; }

Bitmap on_sea(const Bitmap& picture) {
  Bitmap square = sea_square();
  platform::Canvas(square).draw(0, 0, picture, platform::colors::white);
  return square;
}

// The 3 x 3 squares of a composed map around the ship's front square, where all of it lies.
Bitmap around_ship(const Bitmap& map) {
  Bitmap out(3 * 42, 3 * 42);
  platform::Canvas(out).copy_rect({0, 0, out.width(), out.height()}, map,
                                  platform::rect_at((kShipX - 1) * 42, (kShipY - 1) * 42, 3 * 42, 3 * 42));
  return out;
}

// Pictures at 42 pixels a square and at 21, a row of them per caption.
struct TwoSizes {
  std::vector<Bitmap> large, small;
  std::vector<std::string> captions;

  void add(const Bitmap& picture, int zoom_large, int zoom_small) {
    large.push_back(zoomed(picture, zoom_large));
    small.push_back(zoomed(squares_at(picture, 21), zoom_small));
  }
  void write(const std::string& prefix, int rows_per_page) const {
    write_pages(prefix, large, 8, captions, rows_per_page);
    write_pages(prefix + "21_", small, 8, captions, rows_per_page);
  }
};

TEST(Review, PictureLists) {
  if (!review_wanted()) GTEST_SKIP() << "set THALVANE_REVIEW_PICTURES to write the review pictures";
  for (const Side side : {Side::player, Side::computer}) {
    TwoSizes pictures;
    for (int row = 0; row < kRows; ++row) {
      pictures.captions.push_back(types_of_row(row));
      for (int h = 0; h < 8; ++h) pictures.add(on_sea(generated_sheets(side).lists.pictures[8 * row + h]), 2, 3);
    }
    pictures.write("pictures_" + side_name(side) + "_", 9);
  }
}

TEST(Review, Sheets) {
  if (!review_wanted()) GTEST_SKIP() << "set THALVANE_REVIEW_PICTURES to write the review pictures";
  for (const Side side : {Side::player, Side::computer}) {
    const std::string suffix = side == Side::player ? "" : "pc";
    for (std::size_t n = 0; n < generated_sheets(side).old_sheets.size(); ++n)
      write_review("sheet_MR_OBJ" + (n == 0 ? std::string() : std::to_string(n + 1)) + suffix, generated_sheets(side).old_sheets[n]);
    write_review("sheet_MR_new" + suffix, generated_sheets(side).new_sheet);
  }
  write_review("sheet_MR_COSAK", zoomed(corner_sheet(), 2));
  std::vector<Bitmap> corners;
  for (int flag = 0; flag < kClassFlags; ++flag)
    for (int p = 1; p <= kDirections; ++p) corners.push_back(zoomed(on_sea(corner_piece(flag, p)), 2));
  write_review("corner_pieces_on_sea", grid_of(corners, 4, 4));
}

TEST(Review, TwoSquareShips) {
  if (!review_wanted()) GTEST_SKIP() << "set THALVANE_REVIEW_PICTURES to write the review pictures";
  for (const Side side : {Side::player, Side::computer}) {
    TwoSizes ships;
    for (const int code : two_square_codes()) {
      ships.captions.push_back(std::to_string(code) + " " + catalogue().type(code).code.str());
      for (int h = 0; h < 8; ++h)
        ships.add(around_ship(compose_two_square_ship(generated_sheets(side).lists, catalogue(), code, h, sea_square())), 1, 2);
    }
    ships.write("two_square_" + side_name(side) + "_", 6);
  }
}

TEST(Review, BattleSquares) {
  if (!review_wanted()) GTEST_SKIP() << "set THALVANE_REVIEW_PICTURES to write the review pictures";
  for (const Side side : {Side::player, Side::computer}) {
    const bool computer = side == Side::computer;
    const UnitLists& lists = generated_sheets(side).lists;
    std::vector<Bitmap> singles, ships;
    std::vector<std::string> single_names, ship_names;
    for (const int code : defined_codes()) {
      const std::string caption = std::to_string(code) + " " + catalogue().type(code).code.str();
      (is_two_square(code) ? ship_names : single_names).push_back(caption);
      for (int h = 0; h < 8; ++h) {
        if (is_two_square(code))
          ships.push_back(around_ship(compose_two_square_ship(lists, catalogue(), code, h, sea_square(), true, computer)));
        else
          singles.push_back(zoomed(compose_unit_square(lists, catalogue(), code, h, sea_square(), true, computer), 2));
      }
    }
    write_pages("battle_" + side_name(side) + "_single_", singles, 8, single_names, 8);
    write_pages("battle_" + side_name(side) + "_ships_", ships, 8, ship_names, 6);
  }
}

}  // namespace
}  // namespace thalvane::datagen::testing
