// Placing waiting aircraft.
#include "autoplayer/AircraftReserve.h"

#include <optional>

#include "autoplayer/Reach.h"
#include "rules/AirBase.h"
#include "rules/BattleView.h"
#include "rules/Detection.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// A waiting aircraft is tried on the squares around the player's ports: base_value scores a square
// by the enemies within one flight, and best_base keeps the highest score. deploy_reserve_aircraft
// places the units one by one in slot order, so each choice is made on the map the earlier ones
// left; base_for only returns the choice.
constexpr int kAirBaseReach = 3;
constexpr int kAircraftTargetWeight = 3;

// The enemies aircraft u would reach from base sq, weighted.
int base_value(const Game& g, const UnitRecord& u, Square sq) {
  int value = 0;
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(g.s, COMPUTER_BASE + n);
    if (!e.exists || e.X == 0 || !can_engage(g.types, u.TIP, e.TIP)) continue;
    // One enemy aircraft and two ships in reach give 3 + 1 + 1 = 5.
    if (flight_to_fire(u.range_pattern, sq, {e.X, e.Y}) <= u.speed) value += is_aircraft(e.TIP) ? kAircraftTargetWeight : 1;
  }
  return value;
}

// The allowed square of the highest value; with any_base also one of value 0.
std::optional<Square> best_base(Game& g, const UnitRecord& u, bool any_base) {
  std::optional<Square> best;
  // A square must beat this start value: from -1 a square of value 0 can win, from 0 it takes at
  // least one enemy in reach.
  int best_value = any_base ? -1 : 0;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1) continue;
    for (int dx = -kAirBaseReach; dx <= kAirBaseReach; ++dx) {
      for (int dy = -kAirBaseReach; dy <= kAirBaseReach; ++dy) {
        const Square sq{port.column + dx, port.row + dy};
        if (!on_map(g.s, sq.column, sq.row) || !CanPlaceAircraft(g, sq.column, sq.row, 1)) continue;
        const int value = base_value(g, u, sq);
        // Strictly greater, so on a tie the first square found stays: lower port number, then
        // lower column, then lower row.
        if (value > best_value) best = sq, best_value = value;
      }
    }
  }
  return best;
}

}  // namespace

void deploy_reserve_aircraft(Game& g) {
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const int id = PLAYER_BASE + n;
    UnitRecord& u = unit(g.s, id);
    if (!u.exists || u.X != 0 || !is_aircraft(u.TIP) || u.acted) continue;
    const auto sq = best_base(g, u, false);
    // The unit is left unchanged, so a later call tries it again.
    if (!sq) continue;
    put_square_on_map(g.s, id, sq->column, sq->row);
    u.X3 = static_cast<std::uint8_t>(sq->column);
    u.Y3 = static_cast<std::uint8_t>(sq->row);
    view(g).update_minimap_square(sq->column, sq->row, sq->column, sq->row);
    view(g).redraw_unit(static_cast<std::uint16_t>(id));
  }
}

std::optional<Square> base_for(Game& g, std::uint16_t id, bool any_base) {
  return best_base(g, unit(g.s, id), any_base);
}

}  // namespace thalvane::autoplayer
