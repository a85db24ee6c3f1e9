// Airfield strengths by counting aircraft about a square.
#include "autoplayer/Airfields.h"

#include <algorithm>
#include <cstdlib>

#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Adds up shots_per_turn over the enemy aircraft in the 9 by 9 block around the given square, one
// standing on it included.
constexpr int kAirfieldRadius = 4;

// A diagonal step counts as one: offsets 4 and 3 make 4 steps, still within the radius.
int king_steps(Square a, Square b) { return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row)); }

}  // namespace

int airfield_shots(const Game& g, Square aircraft) {
  int shots = 0;
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(g.s, COMPUTER_BASE + n);
    if (e.exists && e.X != 0 && is_aircraft(e.TIP) && king_steps({e.X, e.Y}, aircraft) <= kAirfieldRadius)
      shots += g.types.type(e.TIP).shots_per_turn;
  }
  return shots;
}

}  // namespace thalvane::autoplayer
