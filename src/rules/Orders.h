// The one order executor of both sides. An order is a target square (X2, Y2)
// written into the unit record by whoever gives it; carrying it out marks the
// unit as acted, moves it at most speed steps towards the target, lets it
// look around and fire, runs the port and mission hooks and hands back to
// the turn sequence.
#pragma once

#include <cstdint>

#include "rules/MovementRange.h"
#include "world/Game.h"

namespace thalvane {

// Carries out the order of unit id (0 does nothing). An order without a
// target (X2 or Y2 is 0) moves nothing; the unit still looks around and fires.
void carry_out_order(Game& g, std::uint16_t id);

// Replaces X2, Y2 by the square the unit will actually move to (0, 0 when
// none): the target, or the aim point on the edge of the speed box, or the
// first reachable square around it that keeps the spacing of the computer's
// ships. Returns the reach mask it was chosen from.
ReachMask adjust_target(Game& g, std::uint16_t id);

// The spacing rule: a computer ship (other than corvettes, frigates and
// ships heading into port) does not end beside another computer unit.
bool passes_spacing(const GameState& s, std::uint16_t id, int column, int row);

// Moves one square of unit id (first or second square) from `from` to `to`,
// carrying its POZADINA along and redrawing both squares.
void move_one_step(Game& g, std::uint16_t id, Square from, Square to, int direction);

// True when (column, row) is in the visible window, both ends included.
bool in_view(const GameState& s, int column, int row);

// Clamps a column into 1..map width and a row into 1..map height.
int clamp_column(const GameState& s, int v);
int clamp_row(const GameState& s, int v);

}  // namespace thalvane
