// Danger by counting the enemy units in reach.
#include "autoplayer/Threat.h"

#include <algorithm>
#include <cstdlib>

#include "rules/Detection.h"
#include "rules/RangePatterns.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Danger is a plain sum: an enemy slot that passes the existence, placement and engagement tests
// adds its type's shots when its pattern or its sailing box covers the square, with no weight for
// distance.
constexpr int kPatternExtent[kRangePatterns] = {1, 1, 2, 2, 2, 3};

int extent_of(int pattern) { return pattern >= 0 && pattern < kRangePatterns ? kPatternExtent[pattern] : 0; }

bool reaches(const UnitRecord& e, Square sq) {
  const int dx = sq.column - e.X, dy = sq.row - e.Y;
  if (is_port_artillery(e.TIP)) return pattern_covers(e.range_pattern, dx, dy);
  // The reach is a square box, so diagonals cost nothing extra: speed 4 with pattern 2 (extent 2)
  // covers offsets up to 6 on both axes.
  return std::max(std::abs(dx), std::abs(dy)) <= e.speed + extent_of(e.range_pattern);
}

}  // namespace

int danger_at(const Game& g, Square sq, int type) {
  int shots = 0;
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(g.s, COMPUTER_BASE + n);
    if (!e.exists || e.X == 0 || !can_engage(g.types, e.TIP, type)) continue;
    if (reaches(e, sq)) shots += g.types.type(e.TIP).shots_per_turn;
  }
  return shots;
}

}  // namespace thalvane::autoplayer
