// Where the terrain code of a square lives. A square's code is its grid cell,
// or, while a unit stands there, that unit's POZADINA; an aircraft parked on
// top of another unit keeps that unit's id in its POZADINA, so the code is
// then one unit further down.
#pragma once

#include <cstdint>

#include "world/CellCode.h"
#include "world/GameState.h"

namespace thalvane {

// The terrain code of a square (0 outside the grid).
std::uint16_t terrain_code(const GameState& s, int column, int row);
// Writes the terrain code of a square where it lives; dropped outside the grid.
void set_terrain_code(GameState& s, int column, int row, std::uint16_t code);
// The decoded terrain of a square.
CellDescription terrain_of(const GameState& s, int column, int row);

// Puts what lies under unit id back where the id stands at the unit's square:
// into the grid cell, or, when another unit stands on top of it, into that
// unit's POZADINA. Nothing happens when the id is not found there.
void restore_square(GameState& s, int id);

}  // namespace thalvane
