// Airfields shared out by way and weight.
#include "autoplayer/AirfieldPlan.h"

#include <cstdlib>

#include "autoplayer/Roles.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kAirfieldReach = 3;  // aircraft stand this near their port
constexpr int kGuardReach = 4;     // and its guards this near
constexpr int kStrengthPerStep = 2;  // a ship's strength counts as steps of way, halved

bool near_port(const UnitRecord& u, const Port& port, int reach) {
  return u.exists && u.X != 0 && std::abs(u.X - port.column) <= reach && std::abs(u.Y - port.row) <= reach;
}

// An enemy port with his aircraft about it, and whether ships or guns of
// his stand by it.
bool is_airfield(const GameState& s, const Port& port) {
  if (port.holder != 2) return false;
  for (int n = 1; n <= s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(s, COMPUTER_BASE + n);
    if (is_aircraft(e.TIP) && near_port(e, port, kAirfieldReach)) return true;
  }
  return false;
}

bool is_guarded(const GameState& s, const Port& port) {
  for (int n = 1; n <= s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& e = unit(s, COMPUTER_BASE + n);
    if (!is_aircraft(e.TIP) && near_port(e, port, kGuardReach)) return true;
  }
  return false;
}

int strength(const Game& g, const UnitRecord& u) { return u.oklop * g.types.type(u.TIP).shots_per_turn; }

}  // namespace

bool aircraft_must_go(const VictoryRecord& v) {
  return v.mission_type == MISSION_DESTROY_ALL ||
         (v.mission_type == MISSION_ELIMINATE_TYPE && is_aircraft(v.goal_type));
}

// The warship without an airfield whose way there, with its strength
// counted as more way, is shortest; 0 when none can get there.
int AirfieldPlan::nearest_light_ship(const Game& g, SeaDistances& sea, const Port& port) const {
  int best = 0, best_cost = kCutOff;
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(g.s, PLAYER_BASE + n);
    if (!u.exists || u.X == 0 || !takes_ports(u) || port_[n] != 0) continue;
    const int way = sea.steps({port.column, port.row}, {u.X, u.Y});
    if (way >= kCutOff) continue;
    const int cost = way + strength(g, u) / kStrengthPerStep;
    if (cost < best_cost) best = n, best_cost = cost;
  }
  return best;
}

// Ships keep the airfields they have while those stand; an unguarded
// airfield without a ship gets one.
void AirfieldPlan::share_out(const Game& g, SeaDistances& sea) {
  std::array<bool, kMaxPorts + 1> covered{};
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    std::uint8_t& p = port_[n];
    if (p && unit(g.s, PLAYER_BASE + n).exists && is_airfield(g.s, g.s.ports[p])) covered[p] = true;
    else p = 0;
  }
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (covered[p] || !is_airfield(g.s, port) || is_guarded(g.s, port)) continue;
    if (const int n = nearest_light_ship(g, sea, port)) port_[n] = static_cast<std::uint8_t>(p);
  }
}

std::optional<Square> AirfieldPlan::port_of(const Game& g, SeaDistances& sea, std::uint16_t id) {
  if (!aircraft_must_go(g.s.victory[1])) return std::nullopt;
  if (turn_ != g.s.GVREME) {
    turn_ = g.s.GVREME;
    share_out(g, sea);
  }
  const std::uint8_t p = port_[id - PLAYER_BASE];
  if (p == 0 || !is_airfield(g.s, g.s.ports[p])) return std::nullopt;
  return Square{g.s.ports[p].column, g.s.ports[p].row};
}

}  // namespace thalvane::autoplayer
