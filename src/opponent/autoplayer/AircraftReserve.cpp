// Placing waiting aircraft.
#include "opponent/autoplayer/AircraftReserve.h"

#include <optional>

#include "opponent/AirBase.h"
#include "rules/BattleView.h"
#include "world/Grid.h"
#include "world/MapPlacement.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Brings the player's off-map aircraft into play, where an X of 0 marks a unit that is not on the
// map. For each one that has not acted, the ports held by the player are searched in table order,
// and the first square that passes ends the search. The search starts afresh after every
// placement, because the map has changed.
constexpr int kAirBaseReach = 3;

std::optional<Square> free_base_square(Game& g) {
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1) continue;
    for (int dx = -kAirBaseReach; dx <= kAirBaseReach; ++dx) {
      for (int dy = -kAirBaseReach; dy <= kAirBaseReach; ++dy) {
        const int c = port.column + dx, r = port.row + dy;
        if (on_map(g.s, c, r) && CanPlaceAircraft(g, c, r, 1)) return Square{c, r};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void deploy_reserve_aircraft(Game& g) {
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const int id = PLAYER_BASE + n;
    UnitRecord& u = unit(g.s, id);
    if (!u.exists || u.X != 0 || !is_aircraft(u.TIP) || u.acted) continue;
    const auto sq = free_base_square(g);
    // The search takes no account of which aircraft is asking, so once it fails it would fail for
    // the rest too.
    if (!sq) return;
    put_square_on_map(g.s, id, sq->column, sq->row);
    u.X3 = static_cast<std::uint8_t>(sq->column);
    u.Y3 = static_cast<std::uint8_t>(sq->row);
    g.view->update_minimap_square(sq->column, sq->row, sq->column, sq->row);
    g.view->redraw_unit(static_cast<std::uint16_t>(id));
  }
}

}  // namespace thalvane::autoplayer
