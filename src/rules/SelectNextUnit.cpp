// Choosing the next unit of the player: nearest to the last one on the
// screen first, then the lowest id in view, then just outside the view
// (scrolled in), then anywhere (centred); none left ends the phase.
#include <algorithm>

#include "rules/BattleView.h"
#include "rules/MovementRange.h"
#include "rules/Pause.h"
#include "rules/Repair.h"
#include "rules/Rules_local.h"
#include "rules/TurnSequence.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using rules_local::kViewSize;
using rules_local::record_or_null;

constexpr int kRingRadius = 10;
constexpr int kMaxWidening = 3;
constexpr int kFarUnitPauseMs = 150;

bool ready(const GameState& s, int id) {
  const UnitRecord& u = unit(s, id);
  return u.exists && !u.acted;
}

// Inside the visible window widened by w squares on every side.
bool in_window(const GameState& s, int column, int row, int w) {
  return s.view_column - w < column && column <= s.view_column + kViewSize + w && s.view_row - w < row &&
         row <= s.view_row + kViewSize + w;
}

// The ready player unit whose square this is, or 0.
std::uint16_t candidate_at(const GameState& s, int column, int row) {
  if (!in_window(s, column, row, 0)) return 0;
  const std::uint16_t v = cell(s, column, row);
  if (v <= PLAYER_BASE || !is_players(v)) return 0;
  const std::uint16_t id = ship_id(v);
  return ready(s, id) ? id : 0;
}

// The four sides of the ring of radius r: rows Y - r and Y + r, then columns
// X - r and X + r without their corners.
std::uint16_t search_ring(const GameState& s, int x, int y, int r) {
  for (int row : {y - r, y + r}) {
    for (int column = x - r; column <= x + r; ++column) {
      if (const std::uint16_t id = candidate_at(s, column, row)) return id;
    }
  }
  for (int column : {x - r, x + r}) {
    for (int row = y - r + 1; row <= y + r - 1; ++row) {
      if (const std::uint16_t id = candidate_at(s, column, row)) return id;
    }
  }
  return 0;
}

std::uint16_t ring_search(const GameState& s, std::uint16_t around) {
  const UnitRecord* u = is_unit_id(around) ? &unit(s, around) : nullptr;
  const int x = u ? u->X : 0, y = u ? u->Y : 0;
  for (int r = 1; r <= kRingRadius; ++r) {
    if (const std::uint16_t id = search_ring(s, x, y, r)) return id;
  }
  return 0;
}

// The lowest ready id standing in the window widened by w; w < 0: anywhere.
// A unit off the map (X = 0) is in no window, even beside a view at the map's
// corner: it is found only anywhere.
std::uint16_t lowest_ready(const GameState& s, int w) {
  for (int n = 1; n <= s.BrBROD && n <= kMaxSlots; ++n) {
    const int id = PLAYER_BASE + n;
    const UnitRecord& u = unit(s, id);
    if (ready(s, id) && (w < 0 || (u.X > 0 && in_window(s, u.X, u.Y, w)))) return static_cast<std::uint16_t>(id);
  }
  return 0;
}

void scroll_into_view(Game& g, std::uint16_t id) {
  GameState& s = g.s;
  const UnitRecord& u = unit(s, id);
  view(g).toggle_view_frame(s.view_column, s.view_row);
  if (u.X <= s.view_column) s.view_column = u.X - 1;
  if (s.view_column + kViewSize < u.X) s.view_column = u.X - kViewSize;
  if (u.Y <= s.view_row) s.view_row = u.Y - 1;
  if (s.view_row + kViewSize < u.Y) s.view_row = u.Y - kViewSize;
  view(g).redraw_map();
  view(g).toggle_view_frame(s.view_column, s.view_row);
}

std::uint16_t find_next_unit(Game& g, std::uint16_t last) {
  if (const std::uint16_t id = ring_search(g.s, last)) return id;
  if (const std::uint16_t id = lowest_ready(g.s, 0)) return id;
  for (int w = 1; w <= kMaxWidening; ++w) {
    if (const std::uint16_t id = lowest_ready(g.s, w)) {
      scroll_into_view(g, id);
      return id;
    }
  }
  const std::uint16_t id = lowest_ready(g.s, -1);
  if (id) {
    pause(g, kFarUnitPauseMs);
    centre_view_on_unit(g, id);
  }
  return id;
}

void select(Game& g, std::uint16_t id) {
  g.s.selection_active = 1;
  g.s.GMARKobj = id;
  unit(g.s, id).selected = 1;
  view(g).redraw_unit(id);
  update_repair_button(g, id);
  view(g).show_unit_information(id, 1);
  show_movement_range(g, id);
}

}  // namespace

std::uint16_t next_ready_unit(const GameState& s, std::uint16_t after) {
  const int count = std::min<int>(s.BrBROD, kMaxSlots);
  const int slot = after > PLAYER_BASE && after <= PLAYER_BASE + count ? after - PLAYER_BASE : 0;
  for (int step = 1; step <= count; ++step) {
    const int id = PLAYER_BASE + (slot + step - 1) % count + 1;
    if (id != after && ready(s, id) && unit(s, id).X > 0) return static_cast<std::uint16_t>(id);
  }
  return 0;
}

void select_next_unit(Game& g) {
  if (!view(g).is_active()) return;
  const std::uint16_t last = g.s.GMARKobj;
  g.s.selection_active = 0;
  if (UnitRecord* u = record_or_null(g.s, last); u && u->exists) {
    u->selected = 0;
    view(g).redraw_unit(last);
  }
  if (const std::uint16_t next = find_next_unit(g, last)) {
    select(g, next);
  } else {
    end_player_phase(g);
  }
}

}  // namespace thalvane
