// Costs of squares in quarter steps.
#include "autoplayer/SquareChoice.h"

#include <algorithm>
#include <cstdlib>

#include "autoplayer/Roles.h"
#include "autoplayer/Threat.h"
#include "rules/Terrain.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Counting in quarters lets caution weigh less than a step in whole numbers: caution 1 makes each
// point of danger cost a quarter step, caution 8 two steps.
constexpr int kQuarters = 4;  // a step costs four

int cost_of(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal, Square sq) {
  const int way = way_to_goal(sea, u, goal, sq);
  // Squares with no way to the goal all cost the same, whatever their danger, so among them the
  // unit stays put.
  if (way >= kCutOff) return kCutOff * kQuarters;
  const int danger = is_aircraft(u.TIP) ? 0 : danger_at(g, sq, u.TIP);
  return kQuarters * way + goal.caution * danger;
}

// A click on a square with a seen enemy fires instead of moving.
bool holds_seen_enemy(const GameState& s, int c, int r) {
  const std::uint16_t v = cell(s, c, r);
  return is_unit_id(v) && !is_players(v) && unit(s, ship_id(v)).VID == 1;
}

// Relies on the range marks already on the map, which must be those of u when this runs.
template <typename Visit>
void for_each_highlighted(const Game& g, const UnitRecord& u, Visit visit) {
  for (int c = u.X - u.speed; c <= u.X + u.speed; ++c) {
    for (int r = u.Y - u.speed; r <= u.Y + u.speed; ++r) {
      if (on_map(g.s, c, r) && terrain_of(g.s, c, r).range_mark == 1 && !holds_seen_enemy(g.s, c, r)) visit(Square{c, r});
    }
  }
}

}  // namespace

Square farthest_square(const Game& g, const UnitRecord& u) {
  Square best{u.X, u.Y};
  int best_steps = 0;
  for_each_highlighted(g, u, [&](Square sq) {
    const int steps = std::max(std::abs(sq.column - u.X), std::abs(sq.row - u.Y));
    // With nothing highlighted, the unit's own square is returned.
    if (steps > best_steps) best = sq, best_steps = steps;
  });
  return best;
}

Square best_square(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal) {
  Square best{u.X, u.Y};
  // Staying is the cost to beat, and a tie keeps the unit where it is. With caution 8, a square 5
  // steps off without danger costs 20, one 4 steps off with danger 1 costs 24, so the unit does
  // not advance.
  int best_cost = cost_of(g, sea, u, goal, best);
  for_each_highlighted(g, u, [&](Square sq) {
    const int cost = cost_of(g, sea, u, goal, sq);
    if (cost < best_cost) best = sq, best_cost = cost;
  });
  return best;
}

}  // namespace thalvane::autoplayer
