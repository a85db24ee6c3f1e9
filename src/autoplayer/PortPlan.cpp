// Ports shared out by strength and way.
#include "autoplayer/PortPlan.h"

#include <algorithm>
#include <vector>

#include "autoplayer/Roles.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kDefenceRadius = 4;  // a port's defenders stand this near it
constexpr int kMatchStrength = 2;  // strength sent at a port, by its defence
constexpr int kShareDivisor = 2;   // and at least half of an even share of the fleet

using Assignment = std::array<std::uint8_t, kMaxSlots + 1>;

int euclid2(Square a, Square b) {
  const int dx = a.column - b.column, dy = a.row - b.row;
  return dx * dx + dy * dy;
}

Square square_of(const Port& p) { return {p.column, p.row}; }

bool is_target(const Port& p) { return p.holder == 2 && p.port_class == 1; }

int strength(const UnitRecord& u, const TypeCatalogue& types) { return u.oklop * types.type(u.TIP).shots_per_turn; }

// What stands by a port to be beaten before it falls: its guns, its
// garrison, the ships about it.
int defence_of(const Game& g, const Port& port) {
  int total = 1;
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(g.s, COMPUTER_BASE + n);
    if (e.exists && e.X != 0 && !is_aircraft(e.TIP) && euclid2({e.X, e.Y}, square_of(port)) <= kDefenceRadius * kDefenceRadius)
      total += strength(e, g.types);
  }
  return total;
}

std::vector<std::uint16_t> warships_by_strength(const Game& g) {
  std::vector<std::uint16_t> ships;
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(g.s, PLAYER_BASE + n);
    if (u.exists && u.X != 0 && takes_ports(u)) ships.push_back(static_cast<std::uint16_t>(PLAYER_BASE + n));
  }
  std::stable_sort(ships.begin(), ships.end(), [&](std::uint16_t a, std::uint16_t b) {
    return strength(unit(g.s, a), g.types) > strength(unit(g.s, b), g.types);
  });
  return ships;
}

int way_to(const Game& g, SeaDistances& sea, std::uint16_t ship, int p) {
  const UnitRecord& u = unit(g.s, ship);
  return sea.steps(square_of(g.s.ports[p]), {u.X, u.Y});
}

// The enemy major ports by the way of the nearest of the ships, farthest
// first; those no ship can reach are left out.
std::vector<int> ports_farthest_first(const Game& g, SeaDistances& sea, const std::vector<std::uint16_t>& ships) {
  std::vector<std::pair<int, int>> by_way;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    if (!is_target(g.s.ports[p])) continue;
    int nearest = kCutOff;
    for (const std::uint16_t ship : ships) nearest = std::min(nearest, way_to(g, sea, ship, p));
    if (nearest < kCutOff) by_way.push_back({nearest, p});
  }
  std::stable_sort(by_way.begin(), by_way.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> out;
  for (const auto& entry : by_way) out.push_back(entry.second);
  return out;
}

// The ship of the list still without a port that is nearest to port p, or
// the nearest target port of a ship: 0 when there is none.
std::uint16_t nearest_unassigned(const Game& g, SeaDistances& sea, const std::vector<std::uint16_t>& ships,
                                 const Assignment& port, int p) {
  std::uint16_t best = 0;
  int best_way = kCutOff;
  for (const std::uint16_t ship : ships) {
    const int way = port[ship - PLAYER_BASE] ? kCutOff : way_to(g, sea, ship, p);
    if (way < best_way) best = ship, best_way = way;
  }
  return best;
}

std::uint8_t nearest_target(const Game& g, SeaDistances& sea, std::uint16_t ship) {
  std::uint8_t best = 0;
  int best_way = kCutOff;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const int way = is_target(g.s.ports[p]) ? way_to(g, sea, ship, p) : kCutOff;
    if (way < best_way) best = static_cast<std::uint8_t>(p), best_way = way;
  }
  return best;
}

}  // namespace

// Ships keep the ports they have while those stand. The ports farthest from
// the ships without one come first, since they decide when the last port
// falls: each takes the nearest of those ships until the strength sent
// matches its defence, and at least half an even share of the fleet; ships
// left over go to their nearest port.
void PortPlan::share_out(const Game& g, SeaDistances& sea) {
  std::array<int, kMaxPorts + 1> sent{};
  std::vector<std::uint16_t> free;
  for (const std::uint16_t ship : warships_by_strength(g)) {
    std::uint8_t& port = port_[ship - PLAYER_BASE];
    if (port && is_target(g.s.ports[port])) sent[port] += strength(unit(g.s, ship), g.types);
    else port = 0, free.push_back(ship);
  }
  const auto order = ports_farthest_first(g, sea, free);
  int fleet = 0;
  for (const std::uint16_t ship : warships_by_strength(g)) fleet += strength(unit(g.s, ship), g.types);
  const int fair_share = order.empty() ? 0 : fleet / (kShareDivisor * static_cast<int>(order.size()));
  for (const int p : order) {
    const int need = std::max(fair_share, kMatchStrength * defence_of(g, g.s.ports[p]));
    while (sent[p] < need) {
      const std::uint16_t ship = nearest_unassigned(g, sea, free, port_, p);
      if (!ship) break;
      port_[ship - PLAYER_BASE] = static_cast<std::uint8_t>(p);
      sent[p] += strength(unit(g.s, ship), g.types);
    }
  }
  for (const std::uint16_t ship : free) {
    if (!port_[ship - PLAYER_BASE]) port_[ship - PLAYER_BASE] = nearest_target(g, sea, ship);
  }
}

std::optional<Square> PortPlan::port_of(const Game& g, SeaDistances& sea, std::uint16_t id) {
  const std::uint8_t mine = port_[id - PLAYER_BASE];
  if (turn_ != g.s.GVREME || mine == 0 || !is_target(g.s.ports[mine])) {
    turn_ = g.s.GVREME;
    share_out(g, sea);
  }
  const std::uint8_t port = port_[id - PLAYER_BASE];
  if (port == 0) return std::nullopt;
  return square_of(g.s.ports[port]);
}

}  // namespace thalvane::autoplayer
