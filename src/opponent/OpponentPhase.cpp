// The opponent phase in its order: reinforcement, port guns and holding
// ships, the main loop of pursuit, aircraft and patrols, port attacks, and
// the counters of the next turn.
#include "opponent/OpponentPhase.h"

#include <string>

#include "opponent/AircraftWaypoint.h"
#include "opponent/Groups.h"
#include "opponent/Opponent_local.h"
#include "opponent/PortAttack.h"
#include "opponent/Pursuit.h"
#include "opponent/Reinforcement.h"
#include "opponent/Sectors.h"
#include "opponent/Zones.h"
#include "rules/BattleView.h"
#include "rules/Pause.h"

namespace thalvane {

namespace {

using opponent_local::computer_id;
using opponent_local::computer_slots;
using opponent_local::order_to;
using opponent_local::ready;

constexpr int kPhaseStartMs = 300;
template <typename Action>
void for_each_slot(Game& g, Action action) {
  for (int k = 1; k <= computer_slots(g.s); ++k) action(computer_id(k), unit(g.s, computer_id(k)));
}

void clear_pursuit_list(GameState& s) { s.AGONIC = PursuitList{}; }

// Port guns fire first, then the ships that hold their position.
void first_orders(Game& g) {
  for_each_slot(g, [&](std::uint16_t id, UnitRecord& u) {
    if (ready(u) && is_port_artillery(u.TIP)) order_to(g, id, 0, 0);
  });
  for_each_slot(g, [&](std::uint16_t id, UnitRecord& u) {
    if (ready(u) && u.STANJE == STANJE_HOLDING) order_to(g, id, 0, 0);
  });
}

void order_to_goal(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  order_to(g, id, u.X3, u.Y3);
}

// A group whose members keep being hit or turned round looks for a new
// sector; with none free its members patrol their old rails afresh.
void reconsider_sector(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const int number = u.GRUPA;
  Group* group = group_of_unit(g.s, id);
  if (!group || u.turnarounds <= 4) return;
  if (u.STANJE == STANJE_IN_ZONE || u.STANJE == STANJE_TO_PORT || u.STANJE == STANJE_HOLDING) return;
  AssignGroupSector(g, number);
  if (u.STANJE != STANJE_HOLDING) return SetRailGoals(g.s, number);
  for (const int member : group->BRODOVI) {
    if (!is_unit_id(member)) continue;
    unit(g.s, member).STANJE = STANJE_ON_RAIL;
    unit(g.s, member).turnarounds = 0;
  }
}

void go_into_port(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  const Zone* zone = zone_at(g.s, u.ZONA);
  const int p = zone ? zone->LUKA_ZONE : 0;
  if (p >= 1 && p <= kMaxPorts) {
    u.X3 = g.s.ports[p].column;
    u.Y3 = g.s.ports[p].row;
  }
  order_to_goal(g, id);
}

void act_by_state(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  switch (u.STANJE) {
    case STANJE_TO_RAIL:
      order_to_goal(g, id);
      return CheckRailReached(g.s, id);
    case STANJE_ON_RAIL:
      PatrolTurnaround(g.s, id);
      return order_to_goal(g, id);
    case STANJE_TO_ZONE:
      order_to_goal(g, id);
      return CheckZoneArrival(g.s, id);
    case STANJE_IN_ZONE:
      if (group_of_unit(g.s, id)) {  // only a loaded game can hold such a unit without a group
        AssignGroupSector(g, u.GRUPA);
        if (u.STANJE != STANJE_HOLDING) SetRailGoals(g.s, u.GRUPA);
      }
      return order_to(g, id, 0, 0);  // the sector's rails are for the next turn
    case STANJE_TO_PORT:
      return go_into_port(g, id);
    default:
      return;
  }
}

void main_loop_unit(Game& g, std::uint16_t id) {
  UnitRecord& u = unit(g.s, id);
  PursueListedTargets(g);
  if (u.acted) return;
  if (is_aircraft(u.TIP)) {
    ChooseAircraftWaypoint(g, id);
    return order_to(g, id, 0, 0);
  }
  if (u.STANJE < STANJE_TO_ZONE && WantsZoneChange(g, id)) {
    ChooseNextZone(g, id);
    SendGroupToZone(g.s, u.GRUPA);
  }
  reconsider_sector(g, id);
  act_by_state(g, id);
}

void renew_shots_and_counters(Game& g) {
  for_each_slot(g, [&](std::uint16_t, UnitRecord& u) {
    if (u.X != 0) u.PALJBA = g.types.type(u.TIP).shots_per_turn;
  });
  for (int k = 1; k <= g.s.group_count && k <= kMaxGroups; ++k) {
    ++g.s.groups[k].T;
    ++g.s.groups[k].T_U_ZONI;
  }
}

}  // namespace

void InitialiseOpponent(Game& g) { BuildZoneSectors(g.s); }

void InstallOpponent(Game& g) { g.run_opponent_phase = RunOpponentPhase; }

void RunOpponentPhase(Game& g) {
  pause(g, kPhaseStartMs);
  g.s.opponent_busy = 1;
  view(g).insert_log_line("--------------------------End of " + std::to_string(g.s.GVREME) + ". turn");
  BuyReinforcement(g);
  clear_pursuit_list(g.s);
  for_each_slot(g, [](std::uint16_t, UnitRecord& u) { u.acted = 0; });
  first_orders(g);
  for_each_slot(g, [&](std::uint16_t id, UnitRecord& u) {
    if (ready(u)) main_loop_unit(g, id);
  });
  DispatchPortAttack(g);
  DispatchPortAttack(g);
  renew_shots_and_counters(g);
  g.s.opponent_busy = 0;
}

}  // namespace thalvane
