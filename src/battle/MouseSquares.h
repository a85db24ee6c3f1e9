// The arithmetic of the mouse on the battle map: which square a pixel of the
// map paint box lies in, which squares a rubber band covers and which units
// it catches, and where each member of a group goes when the group is
// ordered to a square. Pure functions of the game state, so that the edge
// cases can be tested without a window.
#pragma once

#include <cstdint>
#include <vector>

#include "world/GameState.h"
#include "world/Grid.h"

namespace thalvane {

// The map column (or row) of pixel p for a view starting after origin, with
// squares of this size: origin + ceil(p / size), a pixel below 1 counting as 1.
int square_of_pixel(int origin, int p, int square_size);

// The square under pixel (x, y) of the map paint box in the view of the game state.
Square square_under(const GameState& s, int x, int y, int square_size);

// The squares a rubber band from one square to another covers: the corners
// ordered, the first column and row no further than the last visible ones,
// the last no further than the map.
struct SquareRange {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const SquareRange&, const SquareRange&) = default;
};
SquareRange band_squares(const GameState& s, Square anchor, Square release);

// The units a band over range catches, row by row and square by square: the
// player's main records (60001..60099) that have not acted and are not
// aircraft, at most 49.
std::vector<std::uint16_t> band_members(const GameState& s, SquareRange range);

// The middle of the box around the members' squares, each axis (min + max) div 2.
Square group_centre(const GameState& s, const GroupSelection& group);

// Puts the members nearest to target (squared distance) first, by the
// exchange sort the group order uses: for each place, every later member
// that is nearer is swapped into it.
void sort_nearest_first(const GameState& s, GroupSelection& group, Square target);

// Where a member standing at `member` goes when the group, centred at
// centre, is ordered to target: its offset from the centre kept, except on
// an axis where it would leave the map, where it heads for the target's
// column or row itself.
Square member_destination(const GameState& s, Square member, Square centre, Square target);

}  // namespace thalvane
