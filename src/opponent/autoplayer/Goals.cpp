// Goals by mission kind.
#include "opponent/autoplayer/Goals.h"

#include <cstdlib>
#include <vector>

#include "rules/Detection.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Turns the mission kind and a unit's condition into one goal square with a caution value.
// goal_for settles escorted ships, transports and badly damaged ships first, and leaves the rest
// to combat_goal, which picks a routine by mission type. Those routines share two searches,
// target_enemy and nearest_port, both of which rank by travel distance. Nothing is remembered
// between calls: each goal is worked out from the current game state.
constexpr int kRetreatBelowThird = 3;   // armour at or below a third: go home
constexpr int kEscortRadius = 10;       // warships guard escorted ships this far
constexpr int kPortGuardRadius = 12;    // and ports to hold this far
constexpr int kNearbyEnemy = 5;         // in port attacks, fight what is this near
constexpr int kGoalTypeBonus = 30;

// Squared distances avoid roots, so callers compare against a squared radius: for radius 5, an
// offset of 3 and 4 gives 25 and is inside, while 4 and 4 gives 32 and is outside.
int euclid2(Square a, Square b) {
  const int dx = a.column - b.column, dy = a.row - b.row;
  return dx * dx + dy * dy;
}

Square square_of(const UnitRecord& u) { return {u.X, u.Y}; }

bool is_transport(int type) { return type >= 1 && type <= 9; }

template <typename Test>
std::vector<std::uint16_t> units_of(const GameState& s, int base, int slots, Test test) {
  std::vector<std::uint16_t> out;
  // Results come in slot order, which decides ties in the searches below. Units off the map are
  // left out because they have no square to measure from.
  for (int n = 1; n <= slots && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(s, base + n);
    if (u.exists && u.X != 0 && test(u)) out.push_back(static_cast<std::uint16_t>(base + n));
  }
  return out;
}

std::vector<std::uint16_t> enemies(const GameState& s) {
  return units_of(s, COMPUTER_BASE, s.Br_PC_BROD, [](const UnitRecord&) { return true; });
}

bool is_escorted(const GameState& s, const UnitRecord& u) {
  return s.victory[1].mission_type == MISSION_ESCORT && u.TIP == s.victory[1].goal_type;
}

std::vector<std::uint16_t> escorted_ships(const GameState& s) {
  return units_of(s, PLAYER_BASE, s.BrBROD, [&](const UnitRecord& u) { return is_escorted(s, u); });
}

bool wanted_type(const VictoryRecord& v, int type) {
  if (v.mission_type == MISSION_ELIMINATE_TYPE) return type == v.goal_type;
  if (v.mission_type == MISSION_SINK_TRANSPORTS) return is_transport(type);
  return false;
}

// The enemy this unit should go for among those near `centre` (any, when
// radius is 0): nearest first, the mission's wanted types well before.
std::optional<Square> target_enemy(const Game& g, SeaDistances& sea, const UnitRecord& u, Square centre, int radius) {
  std::optional<Square> best;
  int best_score = 0;
  for (const std::uint16_t e : enemies(g.s)) {
    const UnitRecord& enemy = unit(g.s, e);
    if (!can_engage(g.types, u.TIP, enemy.TIP)) continue;
    if (radius > 0 && euclid2(square_of(enemy), centre) > radius * radius) continue;
    const int way = travel(sea, u, square_of(enemy));
    // An enemy that cannot be reached is dropped here, before the bonus could make it look
    // attractive.
    if (way >= kCutOff) continue;
    // Lower is better: a wanted ship 25 steps away scores -5 and beats an ordinary one 3 steps
    // away.
    const int score = way - (wanted_type(g.s.victory[1], enemy.TIP) ? kGoalTypeBonus : 0);
    if (!best || score < best_score) best = square_of(enemy), best_score = score;
  }
  return best;
}

template <typename Test>
std::optional<Square> nearest_port(const Game& g, SeaDistances& sea, const UnitRecord& u, Test test) {
  std::optional<Square> best;
  // Starting at kCutOff with a strict comparison means a port without a sea way is never chosen.
  int best_way = kCutOff;
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (!test(port)) continue;
    const int way = travel(sea, u, {port.column, port.row});
    if (way < best_way) best = Square{port.column, port.row}, best_way = way;
  }
  return best;
}

std::optional<Square> own_port(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  return nearest_port(g, sea, u, [](const Port& p) { return p.holder == 1; });
}

bool badly_damaged(const Game& g, const UnitRecord& u) {
  // Multiplying avoids the rounding of a division: with full armour 10, a ship at 3 retreats (9 <=
  // 10) and one at 4 does not (12).
  return u.oklop * kRetreatBelowThird <= g.types.type(u.TIP).full_armour;
}

// Ports to hold: the ship nearest to each one (a ship per port) goes onto it.
std::optional<Square> guarded_port(const Game& g, std::uint16_t id) {
  // The whole assignment is redone for every unit that asks. Ports are served in table order and a
  // ship taken by one is skipped for the next, so two ships asking in the same position never get
  // the same port.
  std::vector<bool> taken(kMaxSlots + 1, false);
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder != 1 || port.port_class != 1) continue;
    const auto guards = units_of(g.s, PLAYER_BASE, g.s.BrBROD, [](const UnitRecord& u) {
      return is_combat_type(u.TIP) && !is_aircraft(u.TIP) && !(u.TIP >= 10 && u.TIP <= 19);
    });
    std::uint16_t nearest = 0;
    for (const std::uint16_t gid : guards) {
      if (taken[gid - PLAYER_BASE]) continue;
      // Straight-line distance is used here, not sea steps, so land between ship and port does not
      // count.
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
  if (const auto port = guarded_port(g, id)) return Goal{*port};
  // A unit without a port of its own guards the nearest held one it can reach: it hunts enemies
  // within the guard radius of that port and otherwise heads for the port itself.
  const auto home = nearest_port(g, sea, u, [](const Port& p) { return p.holder == 1 && p.port_class == 1; });
  if (!home) return std::nullopt;
  if (const auto e = target_enemy(g, sea, u, *home, kPortGuardRadius)) return Goal{*e};
  return Goal{*home};
}

std::optional<Goal> take_ports(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  // The order matters: a close enemy comes before the port, and distant enemies count only when no
  // enemy port can be reached.
  if (const auto e = target_enemy(g, sea, u, square_of(u), kNearbyEnemy)) return Goal{*e};
  if (const auto port = nearest_port(g, sea, u, [](const Port& p) { return p.holder == 2 && p.port_class == 1; }))
    return Goal{*port};
  if (const auto e = target_enemy(g, sea, u, square_of(u), 0)) return Goal{*e};
  return std::nullopt;
}

// Warships stay by the escorted ship nearest to its destination and fight
// what comes near the convoy.
std::optional<Goal> escort(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  const auto convoy = escorted_ships(g.s);
  if (convoy.empty()) return std::nullopt;
  // Convoy ships are checked in slot order, and the first with a reachable enemy around it
  // decides, even if another has one closer to this unit.
  for (const std::uint16_t c : convoy) {
    if (const auto e = target_enemy(g, sea, u, square_of(unit(g.s, c)), kEscortRadius)) return Goal{*e};
  }
  return Goal{square_of(unit(g.s, convoy.front()))};
}

std::optional<Goal> destination_port(const GameState& s) {
  const int p = s.victory[1].escort_port;
  // A port number outside the table gives no goal, so the escorted ship stays where it is.
  if (p < 1 || p > s.port_count || p > kMaxPorts) return std::nullopt;
  return Goal{{s.ports[p].column, s.ports[p].row}, kEscortedCaution};
}

std::optional<Goal> combat_goal(const Game& g, SeaDistances& sea, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  switch (g.s.victory[1].mission_type) {
    case MISSION_CONQUER_PORTS:
      return take_ports(g, sea, u);
    case MISSION_DEFEND_PORTS:
      return hold_ports(g, sea, id);
    case MISSION_ESCORT:
      return escort(g, sea, u);
    default:
      if (const auto e = target_enemy(g, sea, u, square_of(u), 0)) return Goal{*e};
      return std::nullopt;
  }
}

}  // namespace

int travel(SeaDistances& sea, const UnitRecord& u, Square to, Square from) {
  // The larger of the two offsets counts, as a diagonal step covers both: from (2,3) to (7,5) is
  // 5.
  if (is_aircraft(u.TIP)) return std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
  return sea.steps(to, from);
}

int travel(SeaDistances& sea, const UnitRecord& u, Square to) { return travel(sea, u, to, square_of(u)); }

bool is_combat_type(int type) { return !is_transport(type) && !(type >= 90 && type <= 99); }

int threat_at(const Game& g, Square sq) {
  int n = 0;
  for (const std::uint16_t e : enemies(g.s)) {
    const UnitRecord& enemy = unit(g.s, e);
    if (!is_combat_type(enemy.TIP) || is_port_artillery(enemy.TIP)) continue;
    // An enemy of speed 4 threatens squares up to 6 away in a straight line, even across land.
    const int reach = enemy.speed + 2;
    n += euclid2(square_of(enemy), sq) <= reach * reach;
  }
  return n;
}

std::optional<Goal> goal_for(const Game& g, SeaDistances& sea, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  // Tested before the transport and damage rules, so an escorted ship keeps heading for its
  // destination even when badly damaged.
  if (is_escorted(g.s, u)) return destination_port(g.s);
  if (!is_combat_type(u.TIP)) {
    if (const auto home = own_port(g, sea, u)) return Goal{*home, kTransportCaution};
    return std::nullopt;
  }
  if (!is_aircraft(u.TIP) && badly_damaged(g, u)) {
    // When no port of the player can be reached, the damaged ship falls through and fights on.
    if (const auto home = own_port(g, sea, u)) return Goal{*home, kTransportCaution};
  }
  return combat_goal(g, sea, id);
}

}  // namespace thalvane::autoplayer
