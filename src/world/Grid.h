// Raw access to the map grid and the overlay grid, and the terrain of a
// square whether or not a unit stands on it. Coordinates are 1-based.
#pragma once

#include <cstdint>

#include "world/GameState.h"

namespace thalvane {

// A square of the map, 1-based.
struct Square {
  int column = 0, row = 0;
  friend bool operator==(const Square&, const Square&) = default;
};

// True for 1..100 in both coordinates: the squares the grids hold.
constexpr bool in_grid(int column, int row) {
  return column >= 1 && column <= kMapCapacity && row >= 1 && row <= kMapCapacity;
}
// True for the squares of the map in play (1..map width, 1..map height).
bool on_map(const GameState& s, int column, int row);

// The cell value: a terrain code below 60000 or a unit id. Outside the grid: 0.
std::uint16_t cell(const GameState& s, int column, int row);
// Writes a cell; writes outside the grid are dropped.
void set_cell(GameState& s, int column, int row, std::uint16_t value);

// The terrain code of a square: the cell, or the POZADINA of the unit on it.
std::uint16_t terrain_at(const GameState& s, int column, int row);

// The overlay grid's value (two drawing pieces, see CellCode.h). Outside the grid: 0.
std::uint16_t overlay_at(const GameState& s, int column, int row);
// Writes an overlay value; writes outside the grid are dropped.
void set_overlay(GameState& s, int column, int row, std::uint16_t value);

}  // namespace thalvane
