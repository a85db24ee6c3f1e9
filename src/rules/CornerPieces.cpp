// Recording corner pieces in the overlay grid.
#include "rules/CornerPieces.h"

#include <algorithm>
#include <cassert>

#include "rules/BattleView.h"
#include "rules/Rules_local.h"
#include "rules/Terrain.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {

namespace {

struct Corner {
  int dx, dy, direction;
};

// The two corner squares of a ship by heading (index heading div 2 of the odd
// headings 1, 3, 5, 7), and the direction from each to its ship square.
constexpr Corner kCorners[4][2] = {
    {{-1, 0, 2}, {0, -1, 4}},
    {{0, -1, 3}, {1, 0, 1}},
    {{0, 1, 2}, {1, 0, 4}},
    {{-1, 0, 3}, {0, 1, 1}},
};

// Clears the ship's piece; true when a slot was cleared.
bool remove_piece(OverlayDescription& slots, int direction) {
  const bool first = slots[0].value != 0, second = slots[1].value != 0;
  bool cleared = false;
  for (auto& slot : slots) {
    if (slot.value != 0 && (!(first && second) || slot.direction == direction)) {
      slot = OverlayPiece{};
      cleared = true;
    }
  }
  return cleared;
}

// Writes the ship's piece; true when it took a slot that was empty.
bool add_piece(OverlayDescription& slots, int direction, std::uint8_t piece) {
  int target = slots[0].value == 0 ? 0 : 1;
  if (slots[0].value != 0 && slots[0].direction == direction) target = 0;
  if (slots[1].value != 0 && slots[1].direction == direction) target = 1;
  const bool was_empty = slots[target].value == 0;
  slots[target] = decode_overlay_piece(piece);
  return was_empty;
}

// The piece count lives in the units digit; it never wraps into the tens,
// which hold the square's detection tint and range mark.
std::uint16_t with_count_changed(std::uint16_t code, int change) {
  const int units = code % 10 + change;
  if (units < 0 || units > 9) return code;
  return static_cast<std::uint16_t>(code - code % 10 + units);
}

void update_corner(Game& g, const UnitRecord& ship, std::uint16_t id, const Corner& c, CornerMode mode) {
  const int column = ship.X + c.dx, row = ship.Y + c.dy;
  if (!in_grid(column, row)) return;
  OverlayDescription slots = decode_overlay(g.s, column, row);
  int change = 0;
  if (mode == CornerMode::remove) {
    change = remove_piece(slots, c.direction) ? -1 : 0;
  } else {
    const int tens = ship.class_flag % 5;
    const auto piece = encode_overlay_piece(tens, !is_players(id), c.direction, ship.VID == 1);
    change = add_piece(slots, c.direction, piece) ? 1 : 0;
  }
  set_overlay(g.s, column, row, encode_overlay(slots[0].value, slots[1].value));
  set_terrain_code(g.s, column, row, with_count_changed(terrain_code(g.s, column, row), change));
  view(g).redraw_square(column, row);
}

}  // namespace

void update_corner_pieces(Game& g, std::uint16_t id, CornerMode mode) {
  const UnitRecord& ship = unit(g.s, id);
  assert(ship.heading <= 7);
  if (ship.heading % 2 == 0) return;
  for (const Corner& c : kCorners[ship.heading / 2]) update_corner(g, ship, id, c, mode);
}

void add_corner_pieces_after_load(Game& g) {
  const int sides[2][2] = {{PLAYER_BASE, g.s.BrBROD}, {COMPUTER_BASE, g.s.Br_PC_BROD}};
  for (const auto& [base, slots] : sides) {
    for (int id = base + 1; id <= base + std::min(slots, kMaxSlots); ++id) {
      const UnitRecord& u = unit(g.s, id);
      if (u.exists && is_two_square(u.TIP)) update_corner_pieces(g, static_cast<std::uint16_t>(id), CornerMode::add);
    }
  }
}

}  // namespace thalvane
