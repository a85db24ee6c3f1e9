// The path of one order: breadth first from the unit's square, orthogonal
// steps tried before diagonal ones in every wave, over the reach mask (or
// over the highlighted squares), never entering a square through a corner
// its corner pieces close.
#pragma once

#include <array>
#include <cstdint>

#include "rules/MovementRange.h"
#include "world/GameState.h"
#include "world/Grid.h"

namespace thalvane {

constexpr int kMaxPathSteps = 10;

// One entry: a square and the direction (0 +X .. 7 +X-Y, odd = diagonal).
struct PathEntry {
  int column = 0, row = 0, direction = 0;
  friend bool operator==(const PathEntry&, const PathEntry&) = default;
};

// Entry 0 is the start with the direction of step 1; entries 1..n the squares
// of the n steps; the rest zero. An empty path is all zero.
using Path = std::array<PathEntry, kMaxPathSteps + 1>;

// The direction of a step (dx, dy), each -1..1, not both 0.
int direction_of(int dx, int dy);

// The path from `from` to `to` in at most steps waves. With a mask only its
// reachable squares are entered, without one only highlighted squares.
Path find_path(const GameState& s, Square from, Square to, int steps, const ReachMask* mask);

// The number of steps of a path: the highest entry 1..10 whose column is set.
int path_length(const Path& path);

}  // namespace thalvane
