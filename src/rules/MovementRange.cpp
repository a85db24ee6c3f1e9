// The flood behind the movement range and the reach mask: breadth first over
// king moves, one wave per step of speed.
#include "rules/MovementRange.h"

#include <cstdlib>

#include "rules/BattleView.h"
#include "rules/Terrain.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


constexpr int kFrontierCapacity = 400;

struct Frontier {
  std::array<Square, kFrontierCapacity> squares{};
  int size = 0;
  void push(Square sq) {
    if (size < kFrontierCapacity) squares[size++] = sq;
  }
};

enum class FloodMode { display, reach };

// One flood: the reach mode fills mask; the display mode marks the state of
// game and has it redrawn.
struct Flood {
  const GameState& s;
  const UnitRecord& u;
  FloodMode mode;
  ReachMask* mask = nullptr;
  Game* game = nullptr;
};

// The corner of S that a diagonal step (dx, dy) crosses.
int corner_crossed(int dx, int dy) {
  if (dy < 0) return dx < 0 ? 1 : 2;
  return dx > 0 ? 3 : 4;
}

// Only in the shown range: a computer unit the player does not see, or a
// stray player slot, lets the range pass.
bool passes_in_display(const GameState& s, std::uint16_t v) {
  return (in_computers_half(v) && unit(s, v).VID == 0) || is_stray_player_slot(v);
}

bool already_taken(const Flood& f, Square n) {
  if (f.mode == FloodMode::reach) return !f.mask->in_window(n.column, n.row) || f.mask->reachable(n.column, n.row);
  return terrain_of(f.s, n.column, n.row).range_mark == 1;
}

bool may_enter(const Flood& f, Square from, int dx, int dy) {
  const GameState& s = f.s;
  const Square n{from.column + dx, from.row + dy};
  if (!on_map(s, n.column, n.row)) return false;
  const std::uint16_t v = cell(s, n.column, n.row);
  if (is_unit_id(v) && !(f.mode == FloodMode::display && passes_in_display(s, v))) return false;
  if (already_taken(f, n)) return false;
  if (terrain_of(s, n.column, n.row).land && !is_aircraft(f.u.TIP)) return false;
  if (dx != 0 && dy != 0 &&
      corner_closed(s, from.column, from.row, corner_crossed(dx, dy), f.mode == FloodMode::display)) {
    return false;
  }
  return true;
}

void take(Flood& f, Square n) {
  if (f.mode == FloodMode::reach) {
    f.mask->mark(n.column, n.row);
    return;
  }
  GameState& s = f.game->s;
  set_terrain_code(s, n.column, n.row, static_cast<std::uint16_t>(terrain_code(s, n.column, n.row) + kRangeMark));
  view(*f.game).redraw_square(n.column, n.row);
}

void expand(Flood& f, const Frontier& current, Frontier& next) {
  for (int i = 0; i < current.size; ++i) {
    const Square from = current.squares[i];
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!may_enter(f, from, dx, dy)) continue;
        const Square n{from.column + dx, from.row + dy};
        take(f, n);
        next.push(n);
      }
    }
  }
}

// A unit off the map has no range.
void flood(Flood f) {
  if (f.u.X == 0) return;
  Frontier current, next;
  current.push({f.u.X, f.u.Y});
  for (int wave = 0; wave < f.u.speed % 128; ++wave) {
    next.size = 0;
    expand(f, current, next);
    current = next;
  }
}

// Hidden enemies and stray player slots carry a highlight in their POZADINA.
void unmark_square(Game& g, int column, int row) {
  const std::uint16_t v = cell(g.s, column, row);
  if (!is_unit_id(v)) {
    if (decode_code(v).range_mark == 1) {
      set_cell(g.s, column, row, static_cast<std::uint16_t>(v - kRangeMark));
      view(g).redraw_square(column, row);
    }
    return;
  }
  UnitRecord& holder = unit(g.s, v);
  if (is_enemy_of_player(v) && decode_code(holder.POZADINA).range_mark == 1) {
    holder.POZADINA = static_cast<std::uint16_t>(holder.POZADINA - kRangeMark);
    view(g).redraw_unit(v);
  }
}

}  // namespace

bool ReachMask::in_window(int column, int row) const {
  return std::abs(column - centre.column) <= kReachRadius && std::abs(row - centre.row) <= kReachRadius;
}

bool ReachMask::reachable(int column, int row) const {
  return in_window(column, row) && bytes[column - centre.column + kReachRadius][row - centre.row + kReachRadius] == 1;
}

void ReachMask::mark(int column, int row) {
  if (in_window(column, row)) bytes[column - centre.column + kReachRadius][row - centre.row + kReachRadius] = 1;
}

bool corner_closed(const GameState& s, int column, int row, int corner_type, bool drawn_only) {
  for (const OverlayPiece& piece : decode_overlay(s, column, row)) {
    if (piece.value != 0 && piece.direction == corner_type && !(drawn_only && piece.hidden)) return true;
  }
  return false;
}

ReachMask find_reach(const Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  ReachMask mask;
  mask.centre = {u.X, u.Y};
  Flood f{g.s, u, FloodMode::reach, &mask};
  flood(f);
  return mask;
}

void show_movement_range(Game& g, std::uint16_t id) {
  Flood f{g.s, unit(g.s, id), FloodMode::display, nullptr, &g};
  flood(f);
}

void hide_movement_range(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const int speed = u.speed % 128;
  for (int column = u.X - speed; column <= u.X + speed; ++column) {
    for (int row = u.Y - speed; row <= u.Y + speed; ++row) {
      if (on_map(g.s, column, row)) unmark_square(g, column, row);
    }
  }
}

}  // namespace thalvane
