// The battle map's mouse handlers.
#include "battle/BattleMouse.h"

#include <algorithm>
#include <string>

#include "battle/MapGeometry.h"
#include "battle/MouseSquares.h"
#include "rules/AirBase.h"
#include "rules/Combat.h"
#include "rules/MessageKinds.h"
#include "rules/Orders.h"
#include "rules/Pause.h"
#include "rules/Repair.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "world/MapPlacement.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using platform::Point;
using platform::Rect;

// Turns presses, drags and moves on the map into marks, groups, orders and shots; the game state
// holds the marked unit, the group and the modes that decide what a click means. A left press
// marks a unit or starts a rubber band, which mouse_move redraws and mouse_up turns into a group
// through select_band. The next right press sends that group off through group_order. Band and
// group marks are drawn in not-xor, so each must be drawn a second time with the same coordinates
// to vanish.
constexpr std::uint16_t kLastPlayerCell = PLAYER_BASE + 199;
constexpr int kHalfSquare = kSquarePixels / 2;
constexpr int kMarkReach = 3;  // the group order's frame spans 7 x 7 squares

// Accepts PLAYER_BASE + 1 to PLAYER_BASE + 199; left_down passes such a value through ship_id
// before using it as a unit id.
bool holds_player_unit(int v) { return v > PLAYER_BASE && v <= kLastPlayerCell; }

// Keeps a drag past the left or top edge inside the map box: (-5, 40) becomes (1, 40).
Point at_least_one(int x, int y) { return {std::max(x, 1), std::max(y, 1)}; }

// A drag up or to the left puts the corner before the anchor: (90, 80) and (30, 100) give left 30,
// top 80, right 90, bottom 100.
Rect ordered(Point a, Point b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Draws with the pen in not-xor and no fill, so that a second call erases.
template <typename Draw>
void not_xor(platform::Canvas& c, platform::Color colour, Draw draw) {
  // Pen and brush are put back at the end, so that later drawing on this canvas does not inherit
  // the not-xor mode or the clear brush.
  const platform::Pen pen = c.pen;
  const platform::Brush brush = c.brush;
  c.pen = {colour, 1, platform::PenMode::not_xor};
  c.brush.style = platform::BrushStyle::clear;
  draw(c);
  c.pen = pen;
  c.brush = brush;
}

}  // namespace

BattleMouse::BattleMouse(Game& g, MapView& map, InfoPanel& info, AirPanel& air, Minimap& minimap,
                         platform::PaintBox& EKR, CursorLabels labels, std::function<void()> stop_scrolling)
    : g_(g),
      map_(map),
      info_(info),
      air_(air),
      minimap_(minimap),
      EKR_(EKR),
      labels_(labels),
      stop_scrolling_(std::move(stop_scrolling)) {}

void BattleMouse::reset() {
  band_active_ = false;
  move_order_pending_ = false;
  hovered_enemy_ = 0;
}

void BattleMouse::mouse_down(platform::MouseButton button, int x, int y) {
  if (!map_.tactical()) return;
  const Square sq = square_under(g_.s, x, y, kSquarePixels);
  const bool air_panel = g_.s.air_panel_shown != 0;
  // An open air panel lets left presses through in any game mode and blocks right ones, so no
  // order can be given while aircraft are being placed.
  if (button == platform::MouseButton::left && (g_.s.G_MOD_IGRE == G_MOD_IGRE_ORDERS || air_panel)) {
    left_down(sq, x, y);
  } else if (button == platform::MouseButton::right && !air_panel && on_map(g_.s, sq.column, sq.row)) {
    right_down(sq);
  }
}

void BattleMouse::left_down(Square sq, int x, int y) {
  if (g_.s.air_panel_shown) {
    if (air_.unit_to_place() != 0) place_aircraft(sq);
    return;
  }
  const std::uint16_t v = cell(g_.s, sq.column, sq.row);
  if (holds_player_unit(v)) return select_unit(ship_id(v));
  // The mark, the pending move and the old group all go before the band starts, so its selection
  // begins from nothing.
  deselect_unit(g_);
  move_order_pending_ = false;
  clear_group();
  start_band(x, y);
}

// A placed aircraft's square is its home this turn, until it takes off.
void BattleMouse::place_aircraft(Square sq) {
  const std::uint16_t id = air_.unit_to_place();
  // A refused square leaves the aircraft chosen, so the player can simply click another one.
  if (!CanPlaceAircraft(g_, sq.column, sq.row, 1)) return show_message(g_, MESSAGE_AIR_UNIT_MISPLACED);
  UnitRecord& u = unit(g_.s, id);
  put_square_on_map(g_.s, id, sq.column, sq.row);
  u.X3 = u.X;
  u.Y3 = u.Y;
  minimap_.update_square(sq.column, sq.row, sq.column, sq.row);
  map_.redraw_unit(id);
  // This must follow put_square_on_map: when the listed rows run out, the panel builds a new list
  // from aircraft whose X is still 0, and would list this one again.
  air_.draw_entry(id, 0);
}

void BattleMouse::select_unit(std::uint16_t id) {
  if (g_.s.G_MOD_GRUPNI != G_MOD_GRUPNI_NONE) {
    clear_group();
  } else {
    // deselect_unit is given no id, so it has to run while GMARKobj still names the old unit.
    deselect_unit(g_);
  }
  g_.s.GMARKobj = id;
  update_repair_button(g_, id);
  const UnitRecord& u = unit(g_.s, id);
  mark_unit(g_, u.X, u.Y);
}

void BattleMouse::clear_group() {
  if (g_.s.G_MOD_GRUPNI == G_MOD_GRUPNI_NONE && g_.s.group_selection.count == 0) return;
  GroupSelection& group = g_.s.group_selection;
  for (int k = 1; k <= group.count; ++k) {
    // The flag is cleared before the redraw, so that the unit is drawn in its new state.
    unit(g_.s, group.ids[k]).selected = 0;
    map_.redraw_unit(group.ids[k]);
  }
  group.count = 0;
  g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
}

void BattleMouse::start_band(int x, int y) {
  band_active_ = true;
  band_anchor_ = band_corner_ = at_least_one(x, y);
}

void BattleMouse::right_down(Square sq) {
  // A selected group takes the whole right click; the single unit's move and shot below are not
  // reached.
  if (g_.s.G_MOD_GRUPNI == G_MOD_GRUPNI_SELECTED) {
    deselect_unit(g_);
    return group_order(sq);
  }
  // Set even when no order follows from this press; a left press that starts a band, or reset(),
  // clears it.
  move_order_pending_ = true;
  const std::uint16_t v = cell(g_.s, sq.column, sq.row);
  const bool visible_enemy_ship = in_computers_half(v) && unit(g_.s, v).VID != 0;
  const std::uint16_t marked = g_.s.GMARKobj;
  // A second order for the unit whose order waits for a target is refused.
  if (terrain_of(g_.s, sq.column, sq.row).range_mark == 1 && !visible_enemy_ship && is_unit_id(marked) &&
      g_.s.G_MOD_IGRE == G_MOD_IGRE_ORDERS) {
    UnitRecord& u = unit(g_.s, marked);
    u.X2 = static_cast<std::uint8_t>(sq.column);
    u.Y2 = static_cast<std::uint8_t>(sq.row);
    carry_out_order(g_, marked);
  }
  // Here v is what the square held when the button went down, even if the order above has changed
  // the map, while the firing unit is read afresh from GMARKobj.
  if (is_enemy_of_player(v) && is_unit_id(v)) fire_at_chosen_target(g_, g_.s.GMARKobj, v);
}

void BattleMouse::mouse_move(int x, int y) {
  const Point p = at_least_one(x, y);
  const Square sq = square_under(g_.s, p.x, p.y, map_.square_size());
  if (band_active_) {
    // The first call erases the old frame and the second draws the new one; band_corner_ must then
    // record p, because the next erasure uses it.
    toggle_band_rectangle(band_corner_);
    toggle_band_rectangle(p);
    band_corner_ = p;
  }
  if (!g_.s.air_panel_shown) hover(sq);
  show_cursor_square(sq);
  stop_scrolling_();
}

std::uint16_t BattleMouse::visible_enemy_at(Square sq) const {
  const std::uint16_t v = cell(g_.s, sq.column, sq.row);
  if (!in_computers_half(v) || !is_unit_id(v) || unit(g_.s, v).VID != 1) return 0;
  return ship_id(v);
}

// A hidden computer unit changes nothing: the panel keeps the last enemy.
void BattleMouse::hover(Square sq) {
  const std::uint16_t v = cell(g_.s, sq.column, sq.row);
  if (const std::uint16_t enemy = visible_enemy_at(sq)) {
    // This runs on every mouse movement, so the panel is filled again only when the pointer
    // reaches a different enemy.
    if (enemy == hovered_enemy_) return;
    hovered_enemy_ = enemy;
    return info_.show_unit_information(enemy, 1);
  }
  if (in_computers_half(v) && is_unit_id(v)) return;
  if (hovered_enemy_ == 0) return;
  info_.show_unit_information(hovered_enemy_, 0);
  hovered_enemy_ = 0;
}

void BattleMouse::show_cursor_square(Square sq) {
  labels_.lbX.caption = std::to_string(sq.column);
  labels_.lbY.caption = std::to_string(sq.row);
  labels_.lbT.caption = std::to_string(g_.s.GVREME) + ". turn";
  labels_.lbX.invalidate();
}

void BattleMouse::mouse_up(int x, int y) {
  if (!band_active_) return;
  const Point p = at_least_one(x, y);
  band_active_ = false;
  // The last frame is erased before the selection, because select_band redraws units, and a
  // not-xor over changed pixels would leave traces.
  toggle_band_rectangle(band_corner_);
  select_band(square_under(g_.s, band_anchor_.x, band_anchor_.y, kSquarePixels),
              square_under(g_.s, p.x, p.y, kSquarePixels));
}

void BattleMouse::toggle_band_rectangle(Point corner) {
  not_xor(EKR_.canvas(), platform::colors::black,
          [&](platform::Canvas& c) { c.rectangle(ordered(band_anchor_, corner)); });
}

void BattleMouse::select_band(Square anchor, Square release) {
  GroupSelection& group = g_.s.group_selection;
  group = GroupSelection{};
  const std::vector<std::uint16_t> members = band_members(g_.s, band_squares(g_.s, anchor, release));
  for (const std::uint16_t id : members) {
    group.ids[++group.count] = id;
    unit(g_.s, id).selected = 1;
    g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
    map_.redraw_unit(id);
  }
  if (group.count > 0) return info_.show_group_information();
  // A band without members, as a plain click on open sea can give, ends here and the mark passes
  // to the next unit.
  g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
  deselect_marked_group_members();
  select_next_unit(g_);
}

// Searches the player's slots instead of the group, because select_band has just emptied the group
// and leftover flags can be found only in the units themselves.
void BattleMouse::deselect_marked_group_members() {
  for (int n = 1; n <= g_.s.BrBROD && n <= kMaxSlots; ++n) {
    UnitRecord& u = unit(g_.s, PLAYER_BASE + n);
    if (u.selected == 0) continue;
    u.selected = 0;
    map_.redraw_unit(static_cast<std::uint16_t>(PLAYER_BASE + n));
  }
}

// The members go one after another, nearest to the target first; once the
// mission has ended no member is ordered any more, and a member that left
// play meanwhile is skipped.
void BattleMouse::group_order(Square target) {
  GroupSelection& group = g_.s.group_selection;
  const Square centre = group_centre(g_.s, group);
  sort_nearest_first(g_.s, group, target);
  // Destinations are all stored before anyone moves, since the marks drawn next need the X2 and Y2
  // of every member and the centre was taken from the positions held now.
  for (int k = 1; k <= group.count; ++k) {
    UnitRecord& u = unit(g_.s, group.ids[k]);
    const Square to = member_destination(g_.s, {u.X, u.Y}, centre, target);
    u.X2 = static_cast<std::uint8_t>(to.column);
    u.Y2 = static_cast<std::uint8_t>(to.row);
    u.selected = 0;
    map_.redraw_unit(group.ids[k]);
  }
  toggle_group_marks(target);
  pause(g_, kGroupMarksMs);
  // Erases the marks by drawing them again, which works only while the view origin and the
  // members' positions and targets are the same as in the first call.
  toggle_group_marks(target);
  for (int k = 1; k <= group.count && !g_.s.mission_over; ++k) {
    const std::uint16_t id = group.ids[k];
    if (!unit(g_.s, id).exists) continue;
    // The mode is MOVING only while this member's order runs and returns to SELECTED between
    // members; GMARKobj names the member as if it had been marked alone.
    g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_MOVING;
    g_.s.GMARKobj = id;
    carry_out_order(g_, id);
    g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
  }
  group = GroupSelection{};
  g_.s.G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
  if (!g_.s.mission_over) select_next_unit(g_);
}

// The 7 x 7 squares around the target and a line from each member to the
// lower right corner of its own target square.
void BattleMouse::toggle_group_marks(Square target) {
  const GameState& s = g_.s;
  not_xor(EKR_.canvas(), platform::colors::red, [&](platform::Canvas& c) {
    const Point from = square_pixel(target.column - kMarkReach, target.row - kMarkReach, s.view_column, s.view_row);
    // The extra 1 takes the frame to the far edge of the last square: target column 20 covers
    // columns 17 to 23, and the right edge lies where column 24 begins.
    const Point to = square_pixel(target.column + kMarkReach + 1, target.row + kMarkReach + 1, s.view_column, s.view_row);
    c.rectangle({from.x, from.y, to.x, to.y});
    for (int k = 1; k <= s.group_selection.count; ++k) {
      const UnitRecord& u = unit(s, s.group_selection.ids[k]);
      const Point at = square_pixel(u.X, u.Y, s.view_column, s.view_row);
      c.move_to(at.x + kHalfSquare, at.y + kHalfSquare);
      // No extra 1 is needed here, as the view origin is the square before the first shown: with
      // view_column at 10, target column 11 ends at 1 * kSquarePixels.
      c.line_to(kSquarePixels * (u.X2 - s.view_column), kSquarePixels * (u.Y2 - s.view_row));
    }
  });
}

}  // namespace thalvane
