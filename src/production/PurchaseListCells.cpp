// Drawing the purchase list's cells.
#include "production/PurchaseListCells.h"

#include <array>
#include <string>

#include "gui/LargePictures.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;
using platform::Color;
using platform::rect_at;

// Draws one grid cell per call: draw_purchase_list_cell picks the content by row and column and
// hands it to a helper. Columns below kFirstBasketColumn describe the type, and the rest show one
// basket cell each. The helpers share the canvas and leave its brush changed, so fill and text
// each set the brush style they need.
constexpr std::array<const char*, 8> kHeader = {"", "Type", "Fire", "Armor", "Speed", "Range", "Sonar", "Price"};
constexpr std::array<int, 8> kWidths = {120, 120, 35, 40, 40, 40, 40, 40};
constexpr int kBasketWidth = 42;
// Bars of the four value columns (2..5) in their colours, five blocks a line.
constexpr std::array<Color, 4> kBarColours = {colors::black, colors::red, colors::blue, colors::aqua};
constexpr int kBlock = 4, kBlockStep = 6, kBlocksPerLine = 5;
constexpr int kTextX = 3, kTextY = 3;
constexpr int kHeaderPixels = 12;
constexpr Color kChosenGround{255, 236, 160};

void fill(platform::Canvas& c, platform::Rect r, Color colour) {
  c.brush = {colour, platform::BrushStyle::solid};
  c.fill_rect(r);
}

void text(platform::Canvas& c, platform::Rect area, const std::string& s) {
  // A clear brush keeps the ground behind the letters, such as the chosen row's.
  c.brush.style = platform::BrushStyle::clear;
  c.text_out(area.x1 + kTextX, area.y1 + kTextY, s);
}

int value_of(const TypeRecord& t, int col) {
  switch (col) {
    case 2: return t.shots_per_turn;
    case 3: return t.full_armour;
    case 4: return t.speed;
    // Only columns 2 to 5 are asked for, so this case is column 5, the range.
    default: return t.range_pattern;
  }
}

// The number, and under it the bar of that many blocks.
void draw_value(platform::Canvas& c, platform::Rect area, int value, Color bar) {
  text(c, area, std::to_string(value));
  for (int b = 0; b < value; ++b) {
    // Blocks wrap after five: the seventh, b = 6, is second on the second line, 9 pixels right of
    // and 28 below the cell's corner. A value of 0 draws no block.
    const int x = area.x1 + 3 + kBlockStep * (b % kBlocksPerLine);
    const int y = area.y1 + 22 + kBlockStep * (b / kBlocksPerLine);
    fill(c, rect_at(x, y, kBlock, kBlock), bar);
  }
}

void draw_side_view(platform::Canvas& c, const PurchaseListLook& look, int type, platform::Rect area) {
  look.pictures.large_pictures.draw(c, area.x1, area.y1 + 4, large_picture_index(type));
  fill(c, rect_at(area.x1 + 3, area.y1 + 7, 16, 12), colors::blue);
  look.pictures.type_labels.draw(c, area.x1 + 4, area.y1 + 8, look.types.type(type).label_index);
}

void draw_basket_cell(platform::Canvas& c, const PurchaseListLook& look, int list_row, int cell, platform::Rect area) {
  const std::vector<int> cells = look.baskets.cells(look.types, list_row);
  // Cells past the units bought keep the ground they have.
  if (cell >= int(cells.size())) return;
  fill(c, area, colors::blue);
  look.pictures.player_units.draw(c, area.x1, area.y1, cells[std::size_t(cell)]);
  const int more = look.baskets.not_shown(look.types, list_row);
  // The last cell also tells how many units did not fit: 12 two-square ships fill the 20 cells
  // with 10 of them, and "+2" is written over the last picture.
  if (cell == kBasketCells - 1 && more > 0) {
    c.font.color = colors::yellow;
    text(c, area, "+" + std::to_string(more));
  }
}

}  // namespace

int purchase_list_column_width(int col) { return col < kFirstBasketColumn ? kWidths[std::size_t(col)] : kBasketWidth; }

void draw_purchase_list_cell(platform::Canvas& c, const PurchaseListLook& look, int col, int row, platform::Rect area,
                             bool chosen) {
  if (chosen) {
    fill(c, area, kChosenGround);
    c.font.color = colors::navy;
  }
  if (row == 0) {
    c.font.size = kHeaderPixels;  // "Armor" and "Speed" fit their 40 pixels
    // Basket columns have no heading, and kHeader ends before them.
    if (col < kFirstBasketColumn) text(c, area, kHeader[std::size_t(col)]);
    return;
  }
  const int type = purchase_list()[std::size_t(row - 1)];
  const TypeRecord& t = look.types.type(type);
  if (col == 0) {
    draw_side_view(c, look, type, area);
  } else if (col == 1) {
    text(c, area, t.name.str());
  } else if (col <= 5) {
    // The bar colours start at column 2, so col - 2 runs from 0 to 3.
    draw_value(c, area, value_of(t, col), kBarColours[std::size_t(col - 2)]);
  } else if (col == 6) {
    if (look.types.in_anti_submarine_set(type)) text(c, area, "YES");
  } else if (col == 7) {
    text(c, area, std::to_string(t.price));
  } else {
    draw_basket_cell(c, look, row - 1, col - kFirstBasketColumn, area);
  }
}

}  // namespace thalvane
