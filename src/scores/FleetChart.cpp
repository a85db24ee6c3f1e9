// The class boxes of the fleet chart and the units placed in them.
#include "scores/FleetChart.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// title, title position, origin, places, places per row, units per row, capacity, place height
const std::array<ChartBox, kChartBoxes> kBoxes = {{
    {"CARRIERS", {119, 40}, {41, 70}, 15, 5, 5, 15, 2},
    {"BATTLESHIPS", {358, 40}, {294, 70}, 15, 5, 5, 15, 2},
    {"CRUISERS", {627, 40}, {547, 70}, 15, 5, 5, 15, 2},
    {"DESTROYERS", {109, 346}, {41, 376}, 15, 5, 5, 15, 1},
    {"FREGATES/CORVETES/BOATS", {308, 346}, {294, 376}, 15, 5, 5, 15, 1},
    {"SUBMARINES", {614, 346}, {547, 376}, 15, 5, 5, 15, 1},
    {"AIR FORCE", {174, 517}, {41, 547}, 8, 15, 8, 8, 1},
    {"TRANSPORTERS", {532, 517}, {420, 547}, 8, 15, 8, 0, 1},
}};

// Fills row by row from k = 0. In box 1, k = 7 with 5 per row is column 2, row 1: x = 41 + 84 =
// 125, y = 70 + 42 * 2 = 154.
platform::Point cell_of(const ChartBox& b, int k, int per_row) {
  const int column = k % per_row, row = k / per_row;
  return {b.origin.x + kChartSquare * column, b.origin.y + kChartSquare * b.place_height * row};
}

}  // namespace

// Boxes count from 1, the table from 0. The assert is gone in builds with NDEBUG, so callers must
// rule out box 0 themselves.
const ChartBox& chart_box(int box) {
  assert(box >= 1 && box <= kChartBoxes);
  return kBoxes[std::size_t(box - 1)];
}

int chart_box_of(int type) {
  using enum TypeClass;
  switch (class_of(type)) {
    case carrier: return 1;
    case battleship: return 2;
    case cruiser: return 3;
    case destroyer: return 4;
    case escort: return 5;
    case submarine: return 6;
    case aircraft: return 7;
    case transport:
    case auxiliary: return 8;
    default: return 0;
  }
}

std::vector<platform::Rect> chart_places(int box) {
  const ChartBox& b = chart_box(box);
  std::vector<platform::Rect> places;
  for (int k = 0; k < b.places; ++k) {
    const platform::Point p = cell_of(b, k, b.places_per_row);
    // Insets of 5 at the sides and 3 above and below leave gaps between places: 32 wide, and 36
    // high for one square or 78 for two.
    places.push_back({p.x + 5, p.y + 3, p.x + 37, p.y + kChartSquare * b.place_height - 3});
  }
  return places;
}

std::vector<ChartUnit> fleet_chart(const GameState& s) {
  // Units placed so far, indexed by box number; entry 0 stays unused.
  std::array<int, kChartBoxes + 1> placed{};
  std::vector<ChartUnit> chart;
  for (int slot = 1; slot <= std::min<int>(s.BrBROD, kMaxSlots); ++slot) {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + slot);
    const UnitRecord& u = unit(s, id);
    const int box = chart_box_of(u.TIP);
    // Box 0 has to be dropped here, before chart_box is asked for it.
    if (u.exists == 0 || box == 0) continue;
    const ChartBox& b = chart_box(box);
    // Skips only this unit, as later slots may belong to boxes with room. Capacity 0 never fills:
    // the ninth transporter has k = 8 and starts a second row at (420, 589).
    if (b.capacity > 0 && placed[std::size_t(box)] >= b.capacity) continue;
    // The count before the increment is the unit's cell, so the first unit of a box stands at its
    // origin.
    chart.push_back({id, box, cell_of(b, placed[std::size_t(box)]++, b.units_per_row)});
  }
  return chart;
}

}  // namespace thalvane
