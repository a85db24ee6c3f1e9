// One order of the autoplayer at a time.
#include "autoplayer/Autoplayer.h"

#include <algorithm>
#include <vector>

#include "autoplayer/AircraftReserve.h"
#include "autoplayer/Goals.h"
#include "autoplayer/Purchases.h"
#include "autoplayer/Roles.h"
#include "autoplayer/SquareChoice.h"
#include "autoplayer/Threat.h"
#include "rules/Combat.h"
#include "rules/Orders.h"
#include "rules/Repair.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kRepairWhenMissing = 2;
constexpr int kGiveWayAfter = 2;  // turns a unit stands blocked before it gives way

bool ready(const UnitRecord& u) { return u.exists && !u.acted; }

// The units that clear the way act before those they protect.
bool acts_first(const UnitRecord& u) { return is_combat_type(u.TIP); }

// A damaged ship repairs where it can, unless it is nearly whole and an
// enemy is near enough to fight. Aircraft are never repaired (the Repair
// button stays disabled for them).
bool should_repair(const Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  if (is_aircraft(u.TIP)) return false;
  const int missing = g.types.type(u.TIP).full_armour - u.oklop;
  if (missing <= 0 || repair_amount(g, id) == 0) return false;
  return missing >= kRepairWhenMissing || danger_at(g, {u.X, u.Y}, u.TIP) == 0;
}

// Which target the attacker fires at first: the mission's wanted type, then
// one its shots left can sink (the one that fires most first, so that the
// enemy loses the most fire), then the one nearest to sinking.
int priority(const Game& g, std::uint16_t attacker, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  const VictoryRecord& v = g.s.victory[1];
  const bool wanted = (v.mission_type == MISSION_ELIMINATE_TYPE && u.TIP == v.goal_type) ||
                      (v.mission_type == MISSION_SINK_TRANSPORTS && is_transport(u.TIP));
  const TypeRecord& t = g.types.type(u.TIP);
  const int base = wanted ? 1000000 : 0;
  if (u.oklop <= unit(g.s, attacker).PALJBA) return base + 100000 + 1000 * t.shots_per_turn + t.price;
  return base + 10000 - 100 * u.oklop + 10 * t.shots_per_turn;
}

}  // namespace

std::uint16_t Autoplayer::target_for(std::uint16_t attacker) {
  std::vector<std::uint16_t> targets(g_.s.AODSTREL.ids.begin() + 1,
                                     g_.s.AODSTREL.ids.begin() + 1 + std::min<int>(g_.s.AODSTREL.count, kTargetListSize));
  std::stable_sort(targets.begin(), targets.end(), [this, attacker](std::uint16_t a, std::uint16_t b) {
    return priority(g_, attacker, a) > priority(g_, attacker, b);
  });
  for (const std::uint16_t id : targets) {
    if (!is_unit_id(id)) continue;
    if (is_choosable_target(g_, attacker, id)) return id;
    const auto second = static_cast<std::uint16_t>(id + 100);
    if (is_two_square(unit(g_.s, id).TIP) && is_choosable_target(g_, attacker, second)) return second;
  }
  return 0;
}

TargetChooser Autoplayer::chooser() {
  return [this](std::uint16_t attacker) {
    if (const std::uint16_t cell = target_for(attacker)) fire_at_chosen_target(g_, attacker, cell);
  };
}

// The marked unit, unless a warship is still to act before a ship it guards.
std::uint16_t Autoplayer::unit_to_command() {
  const std::uint16_t marked = g_.s.GMARKobj;
  if (!is_unit_id(marked) || !is_players(marked) || !ready(unit(g_.s, marked))) return 0;
  if (acts_first(unit(g_.s, marked))) return marked;
  for (int n = 1; n <= g_.s.BrBROD && n <= kMaxSlots; ++n) {
    const auto id = static_cast<std::uint16_t>(PLAYER_BASE + n);
    const UnitRecord& u = unit(g_.s, id);
    if (ready(u) && acts_first(u) && u.X != 0 && is_players(id)) return id;
  }
  return marked;
}

// As a left click on the unit marks it.
void Autoplayer::mark(std::uint16_t id) {
  deselect_unit(g_);
  g_.s.GMARKobj = id;
  update_repair_button(g_, id);
  const UnitRecord& u = unit(g_.s, id);
  mark_unit(g_, u.X, u.Y);
}

// Where the unit moves: toward its goal, unless it has stood for turns with
// the goal still ahead, when it gives way.
Square Autoplayer::destination(std::uint16_t id) {
  const UnitRecord& u = unit(g_.s, id);
  const auto goal = u.X == 0 ? std::nullopt : goal_for(g_, sea_, plans_, id);
  if (!goal) return {u.X, u.Y};
  const Square to = best_square(g_, sea_, u, *goal);
  int& held = held_turns_[id - PLAYER_BASE];
  const bool blocked = to == Square{u.X, u.Y} && way_to_goal(sea_, u, *goal, to) > 0;
  held = blocked ? held + 1 : 0;
  if (held <= kGiveWayAfter) return to;
  held = 0;
  return farthest_square(g_, u);
}

Order Autoplayer::order_for(std::uint16_t id) {
  const UnitRecord& u = unit(g_.s, id);
  if (should_repair(g_, id)) return {OrderKind::repair, id, {}};
  const Square to = destination(id);
  if (to == Square{u.X, u.Y}) return {OrderKind::stand, id, {}};
  return {OrderKind::move, id, to};
}

Order Autoplayer::next_order() {
  if (g_.s.mission_over) return {};
  const std::uint16_t id = unit_to_command();
  if (id == 0) return {};
  if (id != g_.s.GMARKobj) return {OrderKind::mark, id, {}};
  return order_for(id);
}

bool Autoplayer::carry_out(const Order& order) {
  switch (order.kind) {
    case OrderKind::none: return false;
    case OrderKind::mark: mark(order.unit); return true;
    case OrderKind::repair: repair(g_); return true;
    case OrderKind::stand: stand(g_); return true;
    case OrderKind::move: break;
  }
  UnitRecord& u = unit(g_.s, order.unit);
  u.X2 = static_cast<std::uint8_t>(order.to.column);
  u.Y2 = static_cast<std::uint8_t>(order.to.row);
  carry_out_order(g_, order.unit);
  return true;
}

bool Autoplayer::begin_turn() {
  if (deployed_turn_ == g_.s.GVREME) return false;
  buy_units(g_);
  deployed_turn_ = g_.s.GVREME;
  return true;
}

bool Autoplayer::play_one_order() {
  if (g_.s.mission_over) return false;
  if (begin_turn()) deploy_reserve_aircraft(g_);
  Order order = next_order();
  if (order.kind == OrderKind::mark) {
    mark(order.unit);
    order = next_order();
  }
  return carry_out(order);
}

}  // namespace thalvane::autoplayer
