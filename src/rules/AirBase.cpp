// The air-base test.
#include "rules/AirBase.h"

#include <cstdlib>

#include "rules/BattleView.h"
#include "rules/Terrain.h"
#include "world/Grid.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {

// Counted along each axis on its own, so the reach is a square and not a circle: a port at (10,
// 10) serves columns 7 to 13 and rows 7 to 13, corners included.
constexpr int kAirBaseReach = 3;

bool is_home_of_acted_aircraft(const GameState& s, int column, int row) {
  for (int n = 1; n <= s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(s, PLAYER_BASE + n);
    if (u.exists && is_aircraft(u.TIP) && u.acted && u.X3 == column && u.Y3 == row) return true;
  }
  return false;
}

bool near_own_port(const GameState& s, int column, int row, int owner) {
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = s.ports[p];
    if (port.holder == owner && std::abs(port.column - column) <= kAirBaseReach &&
        std::abs(port.row - row) <= kAirBaseReach) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool CanPlaceAircraft(Game& g, int column, int row, int owner) {
  // Tested before the free-square, land and port rules, so that this refusal shows its message
  // even where one of them would fail too. The other refusals return false silently, which leaves
  // the caller to deal with them.
  if (is_home_of_acted_aircraft(g.s, column, row)) {
    view(g).show_alert(kAirUnitAlreadyPlaced);
    return false;
  }
  if (is_unit_id(cell(g.s, column, row)) || !terrain_of(g.s, column, row).land) return false;
  return near_own_port(g.s, column, row, owner);
}

}  // namespace thalvane
