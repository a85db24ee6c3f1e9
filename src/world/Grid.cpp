// The two grids, bounds-checked.
#include "world/Grid.h"

#include "world/Units.h"

namespace thalvane {

// Guards both grids with in_grid, so coordinates outside the arrays read as 0 or drop the write
// instead of indexing past them. Terrain lookups go through cell first, then to the unit's record
// when the square holds one.
bool on_map(const GameState& s, int column, int row) {
  // in_grid supplies the lower bound of 1 and still caps the square at 100 if map_width or
  // map_height is larger.
  return in_grid(column, row) && column <= s.map_width && row <= s.map_height;
}

std::uint16_t cell(const GameState& s, int column, int row) {
  return in_grid(column, row) ? s.grid[column][row] : 0;
}

void set_cell(GameState& s, int column, int row, std::uint16_t value) {
  if (in_grid(column, row)) s.grid[column][row] = value;
}

std::uint16_t terrain_at(const GameState& s, int column, int row) {
  const std::uint16_t value = cell(s, column, row);
  return is_unit_id(value) ? unit(s, value).POZADINA : value;
}

std::uint16_t overlay_at(const GameState& s, int column, int row) {
  return in_grid(column, row) ? s.overlay[column][row] : 0;
}

void set_overlay(GameState& s, int column, int row, std::uint16_t value) {
  if (in_grid(column, row)) s.overlay[column][row] = value;
}

}  // namespace thalvane
