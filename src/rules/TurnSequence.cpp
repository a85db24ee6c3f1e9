// The start of a player phase, the view's centre, marking units and the
// acted-units bar.
#include "rules/TurnSequence.h"

#include <algorithm>

#include "rules/BattleView.h"
#include "rules/MessageKinds.h"
#include "rules/MovementRange.h"
#include "rules/Repair.h"
#include "rules/Rules_local.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using rules_local::kViewSize;
using rules_local::record_or_null;

// The player's records that may be units of this phase: slots 1..BrBROD +
// BrAVION, read no further than the player's half of the table.
int readied_slots(const GameState& s) { return std::min(s.BrBROD + s.BrAVION, 2 * kMaxSlots); }

// The end of every player phase gives the units their shots for the next
// turn; the first phase after a load gives them too, because a game saved
// in the middle of a player phase holds the shots its units had left.
void ready_units(Game& g) {
  for (int n = 1; n <= readied_slots(g.s); ++n) {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + n);
    UnitRecord& u = unit(g.s, id);
    if (!u.exists) continue;
    u.acted = 0;
    if (g.s.reload_flag) u.PALJBA = g.types.type(u.TIP).shots_per_turn;
    view(g).redraw_unit(id);
  }
}

std::uint16_t first_existing_unit(const GameState& s) {
  for (int n = 1; n <= s.BrBROD && n <= kMaxSlots; ++n) {
    if (unit(s, PLAYER_BASE + n).exists) return static_cast<std::uint16_t>(PLAYER_BASE + n);
  }
  return 0;
}

void mark_first_unit(Game& g) {
  if (const std::uint16_t first = first_existing_unit(g.s)) g.s.GMARKobj = first;
  UnitRecord* u = record_or_null(g.s, g.s.GMARKobj);
  if (!u) return;
  centre_view_on_unit(g, g.s.GMARKobj);
  update_repair_button(g, g.s.GMARKobj);
  u->selected = 1;
  view(g).redraw_unit(g.s.GMARKobj);
  show_movement_range(g, g.s.GMARKobj);
  view(g).show_unit_information(g.s.GMARKobj, 1);
}

int clamped_origin(int origin, int map_size) {
  if (origin < 0) origin = 0;
  if (origin + kViewSize > map_size) origin = map_size - kViewSize;
  return origin;
}

}  // namespace

void start_player_phase(Game& g) {
  if (!view(g).is_active() || g.s.mission_over) return;
  ++g.s.GVREME;
  ready_units(g);
  draw_acted_units_bar(g);
  mark_first_unit(g);
  view(g).player_phase_started();
  if (g.s.GVREME >= 1) show_message(g, MESSAGE_TURN_REPORT);
}

void centre_view_on_unit(Game& g, std::uint16_t id) {
  if (!view(g).is_active() || g.s.mission_over || !is_unit_id(id)) return;
  const UnitRecord& u = unit(g.s, id);
  GameState& s = g.s;
  if (s.view_column < u.X && u.X < s.view_column + kViewSize && s.view_row < u.Y && u.Y < s.view_row + kViewSize)
    return;
  view(g).toggle_view_frame(s.view_column, s.view_row);
  s.view_column = clamped_origin(u.X - 7, s.map_width);
  s.view_row = clamped_origin(u.Y - 7, s.map_height);
  view(g).redraw_map();
  view(g).toggle_view_frame(s.view_column, s.view_row);
}

void mark_unit(Game& g, int column, int row) {
  UnitRecord* u = record_or_null(g.s, g.s.GMARKobj);
  if (!u) return;
  u->selected = 1;
  if (!u->acted) show_movement_range(g, g.s.GMARKobj);
  view(g).redraw_square(column, row);
  view(g).show_unit_information(g.s.GMARKobj, 1);
  g.s.selection_active = 1;
}

void deselect_unit(Game& g) {
  g.s.selection_active = 0;
  UnitRecord* u = record_or_null(g.s, g.s.GMARKobj);
  if (!u) return;
  hide_movement_range(g, g.s.GMARKobj);
  u->selected = 0;
  view(g).redraw_unit(g.s.GMARKobj);
}

void draw_acted_units_bar(Game& g) {
  int units = 0, acted = 0;
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(g.s, PLAYER_BASE + n);
    if (!u.exists) continue;
    ++units;
    if (u.acted) ++acted;
  }
  view(g).redraw_acted_units_bar(units, acted);
}

void show_message(Game& g, int kind) {
  g.s.message_kind = static_cast<std::uint8_t>(kind);
  view(g).show_message(kind);
}

}  // namespace thalvane
