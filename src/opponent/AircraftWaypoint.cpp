// The aircraft waypoint draw.
#include "opponent/AircraftWaypoint.h"

#include "rules/Terrain.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {

namespace {

int draw_sign(Game& g) { return g.rng.below(2) == 0 ? 1 : -1; }

// One draw: divisor, mode and two signs, in this order.
Square draw_point(Game& g, const UnitRecord& u) {
  const int a = 1 + g.rng.below(2);
  const int m = 1 + g.rng.below(3);
  // Both signs are drawn even when the mode uses one, so each point takes the same number of
  // draws. The division below drops the remainder: speed 7 with divisor 2 gives a step of 3.
  const int s = draw_sign(g), t = draw_sign(g);
  const int step = u.speed / a;
  if (m == 1) return {u.X + s * step, u.Y};
  if (m == 2) return {u.X, u.Y + s * step};
  return {u.X + s * step, u.Y + t * step};
}

}  // namespace

bool ChooseAircraftWaypoint(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  for (int draw = 0; draw < kWaypointDraws; ++draw) {
    g.reseed();
    const Square p = draw_point(g, u);
    // The map test comes first, so terrain is looked up only for squares on the map, and only such
    // coordinates are narrowed to bytes below.
    if (!on_map(g.s, p.column, p.row) || terrain_of(g.s, p.column, p.row).land) continue;
    u.X3 = static_cast<std::uint8_t>(p.column);
    u.Y3 = static_cast<std::uint8_t>(p.row);
    return true;
  }
  return false;
}

}  // namespace thalvane
