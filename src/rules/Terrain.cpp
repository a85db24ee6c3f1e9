// Finding the holder of a square's terrain code.
#include "rules/Terrain.h"

#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// A stack of units on one square is at most an aircraft on a unit; the bound
// keeps a broken chain from looping.
constexpr int kMaxStack = 3;

// A pointer to the code, const or not as the state is.
template <typename State>
auto code_holder(State& s, int column, int row) -> decltype(&s.grid[0][0]) {
  if (!in_grid(column, row)) return nullptr;
  auto holder = &s.grid[column][row];
  for (int depth = 0; depth < kMaxStack && is_unit_id(*holder); ++depth) holder = &unit(s, *holder).POZADINA;
  return holder;
}

}  // namespace

std::uint16_t terrain_code(const GameState& s, int column, int row) {
  const std::uint16_t* holder = code_holder(s, column, row);
  return holder ? *holder : std::uint16_t{0};
}

void set_terrain_code(GameState& s, int column, int row, std::uint16_t code) {
  if (std::uint16_t* holder = code_holder(s, column, row)) *holder = code;
}

CellDescription terrain_of(const GameState& s, int column, int row) {
  return decode_code(terrain_code(s, column, row));
}

void restore_square(GameState& s, int id) {
  UnitRecord& u = unit(s, id);
  if (!in_grid(u.X, u.Y)) return;
  std::uint16_t* holder = &s.grid[u.X][u.Y];
  for (int depth = 0; depth < kMaxStack && *holder != id && is_unit_id(*holder); ++depth) {
    holder = &unit(s, *holder).POZADINA;
  }
  if (*holder == id) *holder = u.POZADINA;
}

}  // namespace thalvane
