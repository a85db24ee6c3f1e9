// Ways to the target: onto it, or into firing range of it.
#include "autoplayer/Reach.h"

#include <algorithm>
#include <cstdlib>

#include "rules/RangePatterns.h"
#include "rules/Terrain.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

int king_steps(Square a, Square b) { return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row)); }

Square square_of(const UnitRecord& u) { return {u.X, u.Y}; }

constexpr int kWidestGunPattern = 3;

}  // namespace

// Scans the offsets around the target and stops at the first open sea square the pattern covers.
// That square need not be connected to any ship's waters, so true does not promise a way there.
bool ships_can_reach(const GameState& s, Square target) {
  for (int dx = -kRangeReach; dx <= kRangeReach; ++dx) {
    for (int dy = -kRangeReach; dy <= kRangeReach; ++dy) {
      const int c = target.column + dx, r = target.row + dy;
      // The map test comes before the terrain lookup, since offsets near the edge fall off the
      // map.
      if (pattern_covers(kWidestGunPattern, dx, dy) && on_map(s, c, r) && !terrain_of(s, c, r).land) return true;
    }
  }
  return false;
}

int flight_to_fire(int pattern, Square from, Square target) {
  // Starting from the way onto the target itself means a pattern that covers nothing still gives a
  // finite answer. From (5,5) to a target at (15,5), a pattern covering offset (-3,0) lowers 10 to
  // 7 or less.
  int best = king_steps(from, target);
  for (int dx = -kRangeReach; dx <= kRangeReach; ++dx) {
    for (int dy = -kRangeReach; dy <= kRangeReach; ++dy) {
      if (pattern_covers(pattern, dx, dy))
        best = std::min(best, king_steps(from, {target.column + dx, target.row + dy}));
    }
  }
  return best;
}

int way_to_fire(SeaDistances& sea, const UnitRecord& u, Square target, Square from) {
  if (is_aircraft(u.TIP)) return flight_to_fire(u.range_pattern, from, target);
  return sea.steps_to_fire(target, u.range_pattern, from);
}

int way_onto(SeaDistances& sea, const UnitRecord& u, Square to, Square from) {
  if (is_aircraft(u.TIP)) return king_steps(from, to);
  // The goal goes first: SeaDistances keeps one field per goal, so many starting squares share it.
  return sea.steps(to, from);
}

bool enemy_aircraft_in_reach(const Game& g, const UnitRecord& u) {
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(g.s, COMPUTER_BASE + n);
    if (e.exists && e.X != 0 && is_aircraft(e.TIP) && flight_to_fire(u.range_pattern, square_of(u), square_of(e)) <= u.speed)
      return true;
  }
  return false;
}

}  // namespace thalvane::autoplayer
