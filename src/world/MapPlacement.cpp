// Units onto and off the map grid.
#include "world/MapPlacement.h"

#include "world/Headings.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Swaps unit ids with cell values, one square at a time, while POZADINA holds the covered value.
// The unit calls repeat the square step for record id + 100 when the type needs it. Taking off
// must come before placing again, or the saved value is overwritten.
bool has_second_square(const GameState& s, int id) { return !is_second_square(id) && is_two_square(unit(s, id).TIP); }

void take_square_off_map(GameState& s, int id) {
  UnitRecord& u = unit(s, id);
  if (u.X > 0 && cell(s, u.X, u.Y) == id) set_cell(s, u.X, u.Y, u.POZADINA);
  u.X = 0;
  u.Y = 0;
}

}  // namespace

Square second_square_at(int column, int row, int heading) {
  const Step step = heading_step(heading);
  // Heading 1 steps (1, 1), so a ship at (5, 5) has its second square at (4, 4).
  return {column - step.dx, row - step.dy};
}

bool put_square_on_map(GameState& s, int id, int column, int row) {
  if (!in_grid(column, row)) return false;
  UnitRecord& u = unit(s, id);
  u.POZADINA = cell(s, column, row);
  set_cell(s, column, row, static_cast<std::uint16_t>(id));
  u.X = static_cast<std::uint8_t>(column);
  u.Y = static_cast<std::uint8_t>(row);
  return true;
}

bool put_unit_on_map(GameState& s, int id, int column, int row) {
  if (!has_second_square(s, id)) return put_square_on_map(s, id, column, row);
  const Square second = second_square_at(column, row, unit(s, id).heading);
  // Both squares are tested before either is written, so a ship half outside the grid changes
  // nothing.
  if (!in_grid(column, row) || !in_grid(second.column, second.row)) return false;
  put_square_on_map(s, id, column, row);
  put_square_on_map(s, id + 100, second.column, second.row);
  return true;
}

void take_unit_off_map(GameState& s, int id) {
  if (has_second_square(s, id)) take_square_off_map(s, id + 100);
  take_square_off_map(s, id);
}

}  // namespace thalvane
