// Putting units on the map grid and taking them off. A unit on the map holds
// its square's cell with its id and keeps what the cell held in POZADINA; a
// two-square ship does the same for its second square (id + 100), which lies
// one step behind the ship along its heading.
#pragma once

#include "world/GameState.h"
#include "world/Grid.h"

namespace thalvane {

// The square of the second square of a two-square ship at (column, row) with
// heading h: heading 0 column - 1, 2 row - 1, 4 column + 1, 6 row + 1, and a
// diagonal heading the diagonal square behind.
Square second_square_at(int column, int row, int heading);

// Puts one record's square on the grid: POZADINA := the cell, cell := id,
// X, Y := column, row. False, with nothing changed, outside the grid.
bool put_square_on_map(GameState& s, int id, int column, int row);

// Puts unit id on (column, row); a two-square ship (by its TIP) also puts its
// second square behind it by its heading. False, with nothing changed, when a
// square would fall outside the grid. A unit already on the map is taken off
// first by the caller.
bool put_unit_on_map(GameState& s, int id, int column, int row);

// Takes unit id (and a ship's second square) off the map: each POZADINA goes
// back into its cell and X, Y := 0. A cell that no longer holds the id is
// left as it is.
void take_unit_off_map(GameState& s, int id);

}  // namespace thalvane
