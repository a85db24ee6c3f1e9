// The cells of the purchase list: a header row, then one row per type of
// the purchase list with its side view and badge, name, shots, armour,
// speed and range as numbers and bars, sonar, price, and the basket cells
// with the pictures of the units bought in this visit.
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/gfx/Canvas.h"
#include "production/PurchaseBaskets.h"

namespace thalvane {

constexpr int kListColumns = 8 + kBasketCells;
constexpr int kFirstBasketColumn = 8;

// The width of column col of the list.
int purchase_list_column_width(int col);

// What the cells are drawn from.
struct PurchaseListLook {
  const GraphicsSet& pictures;
  const TypeCatalogue& types;
  const PurchaseBaskets& baskets;
};

// Draws cell (col, row) into area in the grid's font (row 0 is the header;
// row r shows the type of purchase list row r - 1). The chosen row is
// drawn on a pale ground, so that its bars keep their colours.
void draw_purchase_list_cell(platform::Canvas& c, const PurchaseListLook& look, int col, int row, platform::Rect area,
                             bool chosen);

}  // namespace thalvane
