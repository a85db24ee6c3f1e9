// One order of the autoplayer at a time.
#include "opponent/autoplayer/Autoplayer.h"

#include <algorithm>
#include <vector>

#include "opponent/autoplayer/AircraftReserve.h"
#include "opponent/autoplayer/Goals.h"
#include "rules/Combat.h"
#include "rules/Orders.h"
#include "rules/Repair.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Plays the player's side one order per call. play_one_order first places waiting aircraft, once
// for each new value of GVREME, then asks unit_to_command for a unit and lets order repair it,
// move it or leave it standing. A false result means the mission is over or the marked unit cannot
// act. The callback from chooser is separate: it picks whom an attacker fires at.
constexpr int kRepairWhenMissing = 2;

bool ready(const UnitRecord& u) { return u.exists && !u.acted; }

// The units that clear the way act before those they protect.
bool acts_first(const UnitRecord& u) { return is_combat_type(u.TIP); }

// A damaged ship repairs where it can, unless it is nearly whole and an
// enemy is near enough to fight.
bool should_repair(const Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const int missing = g.types.type(u.TIP).full_armour - u.oklop;
  if (missing <= 0 || repair_amount(g, id) == 0) return false;
  // With one point missing, a single threat keeps the ship in action; with two missing it repairs
  // however many enemies are near.
  return missing >= kRepairWhenMissing || threat_at(g, {u.X, u.Y}) == 0;
}

int cost_of(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal, Square sq) {
  // With a caution of 4, a square 6 steps from the goal under two threats costs 14 and loses to a
  // quiet one 10 steps away.
  return travel(sea, u, goal.square, sq) + goal.caution * threat_at(g, sq);
}

// The highlighted square (or the unit's own) that brings it nearest its goal.
Square best_square(const Game& g, SeaDistances& sea, const UnitRecord& u, const Goal& goal) {
  Square best{u.X, u.Y};
  // The unit's own square sets the cost to beat, and only a strictly lower one replaces it, so a
  // unit never moves without gain.
  int best_cost = cost_of(g, sea, u, goal, best);
  for (int c = u.X - u.speed; c <= u.X + u.speed; ++c) {
    for (int r = u.Y - u.speed; r <= u.Y + u.speed; ++r) {
      // on_map has to come first, since the box around the unit can reach past the map's edge.
      if (!on_map(g.s, c, r) || terrain_of(g.s, c, r).range_mark != 1) continue;
      const std::uint16_t v = cell(g.s, c, r);
      if (is_unit_id(v) && !is_players(v) && unit(g.s, ship_id(v)).VID == 1) continue;  // a click there fires
      const int cost = cost_of(g, sea, u, goal, {c, r});
      if (cost < best_cost) best = {c, r}, best_cost = cost;
    }
  }
  return best;
}

int strength(const Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const VictoryRecord& v = g.s.victory[1];
  const bool wanted = (v.mission_type == MISSION_ELIMINATE_TYPE && u.TIP == v.goal_type) ||
                      (v.mission_type == MISSION_SINK_TRANSPORTS && u.TIP >= 1 && u.TIP <= 9);
  // Price outweighs armour, and at equal price the weaker target leads: price 30 with 8 armour
  // left gives 2992, with 3 left 2997.
  return (wanted ? 100000 : 0) + 100 * g.types.type(u.TIP).price - u.oklop;
}

}  // namespace

TargetChooser Autoplayer::chooser() {
  return [this](std::uint16_t attacker) {
    // The ids start at entry 1. A copy is sorted, so AODSTREL keeps its own order.
    std::vector<std::uint16_t> targets(g_.s.AODSTREL.ids.begin() + 1,
                                       g_.s.AODSTREL.ids.begin() + 1 + std::min<int>(g_.s.AODSTREL.count, kTargetListSize));
    std::stable_sort(targets.begin(), targets.end(),
                     [this](std::uint16_t a, std::uint16_t b) { return strength(g_, a) > strength(g_, b); });
    for (const std::uint16_t id : targets) {
      if (!is_unit_id(id)) continue;
      if (fire_at_chosen_target(g_, attacker, id)) return;
      if (is_two_square(unit(g_.s, id).TIP) && fire_at_chosen_target(g_, attacker, static_cast<std::uint16_t>(id + 100)))
        return;
    }
  };
}

// The marked unit, unless a warship is still to act before a ship it guards;
// a left click marks the other one.
std::uint16_t Autoplayer::unit_to_command() {
  const std::uint16_t marked = g_.s.GMARKobj;
  if (!is_unit_id(marked) || !is_players(marked) || !ready(unit(g_.s, marked))) return 0;
  if (acts_first(unit(g_.s, marked))) return marked;
  for (int n = 1; n <= g_.s.BrBROD && n <= kMaxSlots; ++n) {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + n);
    const UnitRecord& u = unit(g_.s, id);
    if (!ready(u) || !acts_first(u) || u.X == 0 || !is_players(id)) continue;
    // deselect_unit is given no id, so it runs while GMARKobj still names the old unit.
    deselect_unit(g_);
    g_.s.GMARKobj = id;
    update_repair_button(g_, id);
    mark_unit(g_, u.X, u.Y);
    return id;
  }
  return marked;
}

void Autoplayer::order(std::uint16_t id) {
  UnitRecord& u = unit(g_.s, id);
  if (should_repair(g_, id)) return repair(g_);
  const auto goal = u.X == 0 ? std::nullopt : goal_for(g_, sea_, id);
  const Square to = goal ? best_square(g_, sea_, u, *goal) : Square{u.X, u.Y};
  // No goal, no better square and a unit off the map all end here, so the order is still used up
  // by standing.
  if (to == Square{u.X, u.Y}) return stand(g_);
  u.X2 = static_cast<std::uint8_t>(to.column);
  u.Y2 = static_cast<std::uint8_t>(to.row);
  carry_out_order(g_, id);
}

bool Autoplayer::play_one_order() {
  if (g_.s.mission_over) return false;
  if (deployed_turn_ != g_.s.GVREME) {
    deploy_reserve_aircraft(g_);
    deployed_turn_ = g_.s.GVREME;
  }
  const std::uint16_t id = unit_to_command();
  if (id == 0) return false;
  order(id);
  return true;
}

}  // namespace thalvane::autoplayer
