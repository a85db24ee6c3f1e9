// The nearest own port within a short trip.
#include "autoplayer/RepairTrips.h"

#include "autoplayer/Roles.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kShortTrip = 8;  // steps over sea

}  // namespace

std::optional<Square> repair_port(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  if (!badly_damaged(g, u)) return std::nullopt;
  std::optional<Square> best;
  int best_way = kShortTrip + 1;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1) continue;
    const int way = sea.steps({port.column, port.row}, {u.X, u.Y});
    if (way < best_way) best = Square{port.column, port.row}, best_way = way;
  }
  return best;
}

}  // namespace thalvane::autoplayer
