// Sharing the enemy out among the player's units.
#include "autoplayer/TargetPlan.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "autoplayer/Reach.h"
#include "autoplayer/RepairTrips.h"
#include "autoplayer/Roles.h"
#include "rules/Detection.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

constexpr int kGoalTypeBonus = 30;    // steps a wanted type is worth
constexpr int kSpecialistBonus = 12;  // and a submarine to a sonar unit
constexpr int kAircraftBonus = 40;    // and an aircraft, which only air units can hit
constexpr int kOutOfFlight = 100;     // steps an aircraft's target beyond one flight costs
constexpr int kInReachBonus = 20;     // steps a target in reach this very order is worth
constexpr int kKillBonus = 5;         // and one this unit's shots can sink
constexpr int kShotsPerArmour = 2;    // shots sent at an enemy before it takes no more units

Square square_of(const UnitRecord& u) { return {u.X, u.Y}; }

bool wanted_type(const VictoryRecord& v, int type) {
  if (v.mission_type == MISSION_ELIMINATE_TYPE) return type == v.goal_type;
  if (v.mission_type == MISSION_SINK_TRANSPORTS) return is_transport(type);
  return false;
}

// A target that only air units (aircraft, and guns beyond the reach of gun
// ships) or sonar units (submarines) can hit is theirs first: the rest of the
// fleet can do nothing about it.
int specialist_bonus(const Game& g, const UnitRecord& u, const UnitRecord& target) {
  if (is_aircraft(target.TIP) || !ships_can_reach(g.s, square_of(target))) return kAircraftBonus;
  return is_submarine(target.TIP) && g.types.in_anti_submarine_set(u.TIP) ? kSpecialistBonus : 0;
}

int slot_of(std::uint16_t id) { return id - PLAYER_BASE; }

struct Pairing {
  int score;
  std::uint16_t unit, enemy;
};

template <typename Visit>
void for_each_unit(const GameState& s, int base, int slots, Visit visit) {
  for (int n = 1; n <= slots && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(s, base + n);
    if (u.exists && u.X != 0) visit(static_cast<std::uint16_t>(base + n), u);
  }
}

std::vector<Pairing> pairings(const Game& g, SeaDistances& sea) {
  std::vector<Pairing> out;
  for_each_unit(g.s, PLAYER_BASE, g.s.BrBROD, [&](std::uint16_t id, const UnitRecord& u) {
    if (!takes_part_in_plan(g, sea, u)) return;
    for_each_unit(g.s, COMPUTER_BASE, g.s.Br_PC_BROD, [&](std::uint16_t e, const UnitRecord& enemy) {
      const int score = target_score(g, sea, u, enemy);
      if (score < kCutOff) out.push_back({score, id, e});
    });
  });
  std::stable_sort(out.begin(), out.end(), [](const Pairing& a, const Pairing& b) { return a.score < b.score; });
  return out;
}

int living_units(const GameState& s, int base, int slots) {
  int n = 0;
  for_each_unit(s, base, slots, [&](std::uint16_t, const UnitRecord&) { ++n; });
  return n;
}

}  // namespace

int target_score(const Game& g, SeaDistances& sea, const UnitRecord& u, const UnitRecord& enemy) {
  if (!can_engage(g.types, u.TIP, enemy.TIP)) return kCutOff;
  const int way = way_to_fire(sea, u, square_of(enemy), square_of(u));
  if (way >= kCutOff) return kCutOff;
  int score = way;
  if (wanted_type(g.s.victory[1], enemy.TIP)) score -= kGoalTypeBonus;
  score -= specialist_bonus(g, u, enemy);
  if (is_aircraft(u.TIP) && way > u.speed) score += kOutOfFlight;
  if (way <= u.speed) score -= kInReachBonus;
  if (enemy.oklop <= u.PALJBA) score -= kKillBonus;
  return score;
}

bool takes_part_in_plan(const Game& g, SeaDistances& sea, const UnitRecord& u) {
  return is_combat_type(u.TIP) && !is_escorted(g.s, u) && !repair_port(g, sea, u);
}

bool TargetPlan::stale(const Game& g) const {
  return turn_ != g.s.GVREME || enemies_ != living_units(g.s, COMPUTER_BASE, g.s.Br_PC_BROD) ||
         units_ != living_units(g.s, PLAYER_BASE, g.s.BrBROD);
}

// Best pairs first; an enemy is full once the shots sent at it reach twice
// its armour. A second pass gives every unit still without a target its best.
void TargetPlan::make(const Game& g, SeaDistances& sea) {
  turn_ = g.s.GVREME;
  enemies_ = living_units(g.s, COMPUTER_BASE, g.s.Br_PC_BROD);
  units_ = living_units(g.s, PLAYER_BASE, g.s.BrBROD);
  target_.fill(0);
  std::array<int, kMaxSlots + 1> sent{};
  const auto pairs = pairings(g, sea);
  for (const Pairing& p : pairs) {
    const int e = p.enemy - COMPUTER_BASE;
    if (target_[slot_of(p.unit)] || sent[e] >= kShotsPerArmour * unit(g.s, p.enemy).oklop) continue;
    target_[slot_of(p.unit)] = p.enemy;
    sent[e] += g.types.type(unit(g.s, p.unit).TIP).shots_per_turn;
  }
  for (const Pairing& p : pairs) {
    if (!target_[slot_of(p.unit)]) target_[slot_of(p.unit)] = p.enemy;
  }
}

std::optional<Square> TargetPlan::target_of(const Game& g, SeaDistances& sea, std::uint16_t id) {
  if (stale(g)) make(g, sea);
  const std::uint16_t enemy = target_[slot_of(id)];
  if (!enemy || !unit(g.s, enemy).exists) return std::nullopt;
  return square_of(unit(g.s, enemy));
}

}  // namespace thalvane::autoplayer
