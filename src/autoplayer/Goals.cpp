// Goals by mission kind.
#include "autoplayer/Goals.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autoplayer/Reach.h"
#include "autoplayer/RepairTrips.h"
#include "autoplayer/Roles.h"
#include "rules/UnitCreation.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kEscortRadius = 10;       // warships guard escorted ships this far
constexpr int kPortGuardRadius = 12;    // and ports to hold this far
constexpr int kNearbyEnemy = 5;         // in port attacks, fight what is this near
constexpr int kMakeWayReach = 8;        // an idle ship looks this far for sea out of the way
constexpr int kClearRadius = 4;         // and keeps this far from enemy aircraft

int euclid2(Square a, Square b) {
  const int dx = a.column - b.column, dy = a.row - b.row;
  return dx * dx + dy * dy;
}

Square square_of(const UnitRecord& u) { return {u.X, u.Y}; }

template <typename Test>
std::vector<std::uint16_t> units_of(const GameState& s, int base, int slots, Test test) {
  std::vector<std::uint16_t> out;
  for (int n = 1; n <= slots && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(s, base + n);
    if (u.exists && u.X != 0 && test(u)) out.push_back(static_cast<std::uint16_t>(base + n));
  }
  return out;
}

std::vector<std::uint16_t> enemies(const GameState& s) {
  return units_of(s, COMPUTER_BASE, s.Br_PC_BROD, [](const UnitRecord&) { return true; });
}

std::vector<std::uint16_t> escorted_ships(const GameState& s) {
  return units_of(s, PLAYER_BASE, s.BrBROD, [&](const UnitRecord& u) { return is_escorted(s, u); });
}

// The enemy this unit should go for among those near `centre`: the best by
// target_score.
std::optional<Square> target_enemy(const Game& g, SeaDistances& sea, const UnitRecord& u, Square centre, int radius) {
  std::optional<Square> best;
  int best_score = kCutOff;
  for (const std::uint16_t e : enemies(g.s)) {
    const UnitRecord& enemy = unit(g.s, e);
    if (euclid2(square_of(enemy), centre) > radius * radius) continue;
    const int score = target_score(g, sea, u, enemy);
    if (score < best_score) best = square_of(enemy), best_score = score;
  }
  return best;
}

std::optional<Goal> fight(const std::optional<Square>& enemy) {
  if (!enemy) return std::nullopt;
  return Goal{*enemy, false, kCombatCaution};
}

Goal stand_on(Square sq, int caution) { return Goal{sq, true, caution}; }

template <typename Test>
std::optional<Square> nearest_port(const Game& g, SeaDistances& sea, const UnitRecord& u, Test test) {
  std::optional<Square> best;
  int best_way = kCutOff;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (!test(port)) continue;
    const int way = way_onto(sea, u, {port.column, port.row}, square_of(u));
    if (way < best_way) best = Square{port.column, port.row}, best_way = way;
  }
  return best;
}

std::optional<Square> own_port(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  return nearest_port(g, sea, u, [](const Port& p) { return p.holder == 1; });
}

// Ports to hold: the ship nearest to each one (a ship per port) goes onto it.
std::optional<Square> guarded_port(const Game& g, std::uint16_t id) {
  std::vector<bool> taken(kMaxSlots + 1, false);
  const auto guards = units_of(g.s, PLAYER_BASE, g.s.BrBROD, takes_ports);
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1 || port.port_class != 1) continue;
    std::uint16_t nearest = 0;
    for (const std::uint16_t gid : guards) {
      if (taken[gid - PLAYER_BASE]) continue;
      if (!nearest || euclid2(square_of(unit(g.s, gid)), {port.column, port.row}) <
                          euclid2(square_of(unit(g.s, nearest)), {port.column, port.row}))
        nearest = gid;
    }
    if (!nearest) continue;
    taken[nearest - PLAYER_BASE] = true;
    if (nearest == id) return Square{port.column, port.row};
  }
  return std::nullopt;
}

std::optional<Goal> hold_ports(const Game& g, SeaDistances& sea, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  if (const auto port = guarded_port(g, id)) return stand_on(*port, kCombatCaution);
  const auto home = nearest_port(g, sea, u, [](const Port& p) { return p.holder == 1 && p.port_class == 1; });
  if (!home) return std::nullopt;
  if (const auto e = fight(target_enemy(g, sea, u, *home, kPortGuardRadius))) return e;
  return stand_on(*home, kCombatCaution);
}

// On the way to a port it is to take, a ship fights what comes near.
Goal take_port(const Game& g, SeaDistances& sea, const UnitRecord& u, Square port) {
  if (const auto e = fight(target_enemy(g, sea, u, square_of(u), kNearbyEnemy))) return *e;
  return stand_on(port, kCombatCaution);
}

std::optional<Goal> take_ports(const Game& g, SeaDistances& sea, Plans& plans, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  if (const auto e = fight(target_enemy(g, sea, u, square_of(u), kNearbyEnemy))) return e;
  if (takes_ports(u)) {
    if (const auto port = plans.ports.port_of(g, sea, id)) return stand_on(*port, kCombatCaution);
  }
  return fight(plans.targets.target_of(g, sea, id));
}

// Warships stay by the escorted ship nearest to its destination and fight
// what comes near the convoy.
std::optional<Goal> escort(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  const auto convoy = escorted_ships(g.s);
  if (convoy.empty()) return std::nullopt;
  for (const std::uint16_t c : convoy) {
    if (const auto e = fight(target_enemy(g, sea, u, square_of(unit(g.s, c)), kEscortRadius))) return e;
  }
  return stand_on(square_of(unit(g.s, convoy.front())), kCombatCaution);
}

std::optional<Goal> destination_port(const GameState& s) {
  const int p = s.victory[1].escort_port;
  if (p < 1 || p > s.port_count || p > kMaxPorts) return std::nullopt;
  return stand_on({s.ports[p].column, s.ports[p].row}, kEscortedCaution);
}

// With nothing left that it can hit, a warship takes the enemy's ports: they
// are the bases of his aircraft, and a port taken is a base for the
// player's.
std::optional<Goal> enemy_port(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  if (!takes_ports(u)) return std::nullopt;
  const auto port = nearest_port(g, sea, u, [](const Port& p) { return p.holder == 2; });
  if (!port) return std::nullopt;
  return stand_on(*port, kCombatCaution);
}

bool is_port_square(const GameState& s, Square sq) {
  for (int p = 1; p <= s.port_count && p <= kMaxPorts; ++p) {
    if (s.ports[p].column == sq.column && s.ports[p].row == sq.row) return true;
  }
  return false;
}

bool near_enemy_aircraft(const GameState& s, Square sq) {
  for (const std::uint16_t e : enemies(s)) {
    const UnitRecord& enemy = unit(s, e);
    if (is_aircraft(enemy.TIP) && std::max(std::abs(enemy.X - sq.column), std::abs(enemy.Y - sq.row)) <= kClearRadius)
      return true;
  }
  return false;
}

bool in_the_way(const GameState& s, Square sq) { return is_port_square(s, sq) || near_enemy_aircraft(s, sq); }

// A unit with nothing to do keeps out of the way: off the ports, where
// damaged ships repair, and away from the enemy's airfields, where the
// carriers need the sea to fire from. It goes to the nearest free sea that
// is neither.
std::optional<Goal> out_of_the_way(const GameState& s, const UnitRecord& u) {
  if (is_aircraft(u.TIP) || !in_the_way(s, square_of(u))) return std::nullopt;
  for (int r = 1; r <= kMakeWayReach; ++r) {
    for (int dx = -r; dx <= r; ++dx) {
      for (int dy = -r; dy <= r; ++dy) {
        const Square sq{u.X + dx, u.Y + dy};
        if (is_free_sea(s, sq.column, sq.row) && !in_the_way(s, sq)) return stand_on(sq, kCombatCaution);
      }
    }
  }
  return std::nullopt;
}

std::optional<Goal> combat_goal(const Game& g, SeaDistances& sea, Plans& plans, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  switch (g.s.victory[1].mission_type) {
    case MISSION_CONQUER_PORTS:
      return take_ports(g, sea, plans, id);
    case MISSION_DEFEND_PORTS:
      return hold_ports(g, sea, id);
    case MISSION_ESCORT:
      return escort(g, sea, u);
    default:
      if (const auto port = plans.airfields.port_of(g, sea, id)) return take_port(g, sea, u, *port);
      if (const auto e = fight(plans.targets.target_of(g, sea, id))) return e;
      return enemy_port(g, sea, u);
  }
}

}  // namespace

int way_to_goal(SeaDistances& sea, const UnitRecord& u, const Goal& goal, Square from) {
  return goal.onto ? way_onto(sea, u, goal.square, from) : way_to_fire(sea, u, goal.square, from);
}

std::optional<Goal> goal_for(const Game& g, SeaDistances& sea, Plans& plans, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  if (is_escorted(g.s, u)) return destination_port(g.s);
  if (!is_combat_type(u.TIP)) {
    if (const auto home = own_port(g, sea, u)) return Goal{*home, false, kTransportCaution};
    return std::nullopt;
  }
  if (const auto port = repair_port(g, sea, u)) return stand_on(*port, kTransportCaution);
  auto goal = combat_goal(g, sea, plans, id);
  if (!goal) return out_of_the_way(g.s, u);
  if (is_carrier(u.TIP)) goal->caution = kCarrierCaution;
  return goal;
}

}  // namespace thalvane::autoplayer
