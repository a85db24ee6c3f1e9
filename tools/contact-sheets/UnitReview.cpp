// The unit pictures for a person to look at: the picture lists as the game
// cuts them (twice their size, and at the strategic view's 21 pixels), the
// two-square ships assembled on sea with their fill pieces, the generic
// corner pieces, and every type as the battle map shows it with its label
// and armour boxes.
#include <string>
#include <vector>

#include "contact-sheets/BattleSquares.h"
#include "contact-sheets/ContactSheets_local.h"
#include "contact-sheets/PictureGrid.h"
#include "contact-sheets/TypeRows.h"
#include "platform/gfx/Canvas.h"

namespace thalvane::contact {
namespace {

using platform::Bitmap;

constexpr int kRows = 53;
constexpr int kHeadings = 8;
constexpr int kCornerColumns = 4;  // the corner pieces of one class flag

struct SideLists {
  const char* name;
  const platform::PictureList GraphicsSet::*pictures;
  const platform::PictureList GraphicsSet::*fills;
  bool computer;
};
constexpr SideLists kSides[] = {{"player", &GraphicsSet::player_units, &GraphicsSet::player_fill_pieces, false},
                                {"computer", &GraphicsSet::computer_units, &GraphicsSet::computer_fill_pieces, true}};

std::vector<Bitmap> pictures_of(const platform::PictureList& list) {
  std::vector<Bitmap> pictures;
  for (int k = 0; k < list.count(); ++k) pictures.push_back(list.picture(k));
  return pictures;
}

UnitLists lists_of(const GraphicsSet& set, const SideLists& side) {
  return {pictures_of(set.*side.pictures), pictures_of(set.*side.fills)};
}

std::string caption_of(const TypeCatalogue& types, int code) {
  return std::to_string(code) + " " + types.type(code).code.str();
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
  void write(Output& out, const std::string& prefix, int rows_per_page) const {
    out.pages(prefix, pages_of(large, kHeadings, captions, rows_per_page));
    out.pages(prefix + "21_", pages_of(small, kHeadings, captions, rows_per_page));
  }
};

}  // namespace

void write_unit_pictures(Source& source, Output& out) {
  for (const SideLists& side : kSides) {
    const UnitLists lists = lists_of(source.set, side);
    TwoSizes pictures;
    for (int row = 0; row < kRows; ++row) {
      pictures.captions.push_back(types_of_row(source.types, row));
      for (int h = 0; h < kHeadings; ++h) pictures.add(on_sea(lists.pictures[kHeadings * row + h]), 2, 3);
    }
    pictures.write(out, "pictures_" + std::string(side.name) + "_", 9);
  }
}

void write_two_square_ships(Source& source, Output& out) {
  for (const SideLists& side : kSides) {
    BattleStage stage(lists_of(source.set, side), sea_square(), side.computer);
    TwoSizes ships;
    for (const int code : two_square_codes(source.types)) {
      ships.captions.push_back(caption_of(source.types, code));
      for (int h = 0; h < kHeadings; ++h) ships.add(around_ship(stage.two_square_ship(code, h)), 1, 2);
    }
    ships.write(out, "two_square_" + std::string(side.name) + "_", 6);
  }
  std::vector<Bitmap> corners;
  for (const Bitmap& piece : pictures_of(source.set.corner_pieces)) corners.push_back(zoomed(on_sea(piece), 2));
  out.png("corner_pieces_on_sea", grid_of(corners, kCornerColumns, 4));
}

void write_battle_squares(Source& source, Output& out) {
  for (const SideLists& side : kSides) {
    BattleStage stage(lists_of(source.set, side), sea_square(), side.computer, &source.set);
    std::vector<Bitmap> singles, ships;
    std::vector<std::string> single_names, ship_names;
    for (const int code : defined_codes(source.types)) {
      const bool big = is_two_square(code);
      (big ? ship_names : single_names).push_back(caption_of(source.types, code));
      for (int h = 0; h < kHeadings; ++h) {
        if (big) ships.push_back(around_ship(stage.two_square_ship(code, h)));
        else singles.push_back(zoomed(stage.unit_square(code, h), 2));
      }
    }
    out.pages("battle_" + std::string(side.name) + "_single_", pages_of(singles, kHeadings, single_names, 8));
    out.pages("battle_" + std::string(side.name) + "_ships_", pages_of(ships, kHeadings, ship_names, 6));
  }
}

}  // namespace thalvane::contact
