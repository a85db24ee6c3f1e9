// One step of a unit's square, and the view bounds the step tests.
#include "rules/BattleView.h"
#include "rules/CornerPieces.h"
#include "rules/Orders.h"
#include "rules/Rules_local.h"
#include "rules/Terrain.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using rules_local::kViewSize;

bool near_edge(int v, int origin) { return (v >= origin && v <= origin + 2) || (v >= origin + 12 && v <= origin + 16); }

// The minimap's view frame would be crossed by the squares redrawn next to
// the view's edges, so it is taken off around the step.
bool near_view_edge(const GameState& s, Square sq) {
  return near_edge(sq.column, s.view_column) || near_edge(sq.row, s.view_row);
}

void place_record(UnitRecord& v, Square to, std::uint16_t under) {
  v.POZADINA = under;
  v.X = static_cast<std::uint8_t>(to.column);
  v.Y = static_cast<std::uint8_t>(to.row);
}

}  // namespace

bool in_view(const GameState& s, int column, int row) {
  return s.view_column <= column && column <= s.view_column + kViewSize && s.view_row <= row &&
         row <= s.view_row + kViewSize;
}

void move_one_step(Game& g, std::uint16_t id, Square from, Square to, int direction) {
  if (to.column == 0 || to.row == 0) return;
  UnitRecord& v = unit(g.s, id);
  GameState& s = g.s;
  const bool frame = below_computers_half(id) && near_view_edge(s, from);
  const bool seen = below_computers_half(id) || v.VID == 1;
  const bool ship_front = !is_second_square(id) && is_two_square(v.TIP);
  if (frame) view(g).toggle_view_frame(s.view_column, s.view_row);
  if (seen) view(g).update_minimap_square(from.column, from.row, to.column, to.row);
  if (ship_front) update_corner_pieces(g, id, CornerMode::remove);
  v.heading = static_cast<std::uint8_t>(direction);
  const std::uint16_t arriving_on = cell(s, to.column, to.row);
  restore_square(s, id);
  view(g).redraw_square(from.column, from.row);
  if (in_view(s, to.column, to.row) && seen) {  // drawn at once, before the cell is written
    place_record(v, to, arriving_on);
    view(g).redraw_unit(id);
  }
  set_cell(s, to.column, to.row, id);
  place_record(v, to, arriving_on);
  if (frame) view(g).toggle_view_frame(s.view_column, s.view_row);
  if (ship_front) update_corner_pieces(g, id, CornerMode::add);
}

}  // namespace thalvane
