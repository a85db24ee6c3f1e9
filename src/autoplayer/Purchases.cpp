// Buying by need: the armour the player must strike with each kind of weapon
// against the shots he can bring of it.
#include "autoplayer/Purchases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "autoplayer/Airfields.h"
#include "autoplayer/Reach.h"
#include "autoplayer/Roles.h"
#include "rules/Detection.h"
#include "rules/PurchaseRules.h"
#include "world/Units.h"

namespace thalvane::autoplayer {

namespace {

// Enemy aircraft near a port of the player are for aircraft based there;
// those beyond are for carriers, which can sail to them.
enum Need { AIR_BASED, AIR_MOBILE, SONAR, SURFACE, kNeeds };

// Armour one shot a turn of the player should stand for, per need: air and
// sonar units are few and must be brought to their targets; the surface
// fleet is many.
constexpr std::array<int, kNeeds> kArmourPerShot = {5, 4, 6, 5};
constexpr std::array<int, kNeeds> kFewestShots = {4, 6, 4, 0};

// What each need buys, best first. Carriers must sail to the airfields, so
// the slow escort carrier is never bought.
const std::vector<int>& shopping_list(Need need) {
  static const std::vector<std::vector<int>> lists = {
      {88, 86, 87, 80},
      {78, 74, 73, 76, 70},
      {48, 46, 54, 43, 52, 40, 30},
      {68, 66, 63, 60, 58, 56, 53, 50, 48},
  };
  return lists[need];
}

bool must_destroy(const VictoryRecord& v, int type) {
  if (v.mission_type == MISSION_DESTROY_ALL) return true;
  return v.mission_type == MISSION_ELIMINATE_TYPE && v.goal_type == type;
}

Square square_of(const UnitRecord& u) { return {u.X, u.Y}; }

// A bomber based beside a port of the player, within three squares of it,
// strikes this far beyond the port.
constexpr int kBomber = 88, kBaseOffset = 2;

bool near_a_bomber_base(const Game& g, const UnitRecord& e) {
  const TypeRecord& bomber = g.types.type(kBomber);
  for (int p = 1; p <= g.s.port_count && p <= kMaxPorts; ++p) {
    const Port& port = g.s.ports[p];
    if (port.holder == 1 &&
        flight_to_fire(bomber.range_pattern, {port.column, port.row}, square_of(e)) <= bomber.speed + kBaseOffset)
      return true;
  }
  return false;
}

// Every enemy unit counts for the surface fleet unless it can only be hit by
// air units (an aircraft, a gun far inland) or sonar units (a submarine), and
// then only when the mission asks for it.
std::optional<Need> need_of_enemy(const Game& g, const UnitRecord& e) {
  const VictoryRecord& v = g.s.victory[1];
  if (is_aircraft(e.TIP) || (is_port_artillery(e.TIP) && !ships_can_reach(g.s, square_of(e)))) {
    if (!must_destroy(v, e.TIP)) return std::nullopt;
    return near_a_bomber_base(g, e) ? AIR_BASED : AIR_MOBILE;
  }
  if (is_submarine(e.TIP)) return must_destroy(v, e.TIP) ? std::optional{SONAR} : std::nullopt;
  if (v.mission_type == MISSION_ELIMINATE_TYPE && !must_destroy(v, e.TIP)) return std::nullopt;
  return SURFACE;
}

// The armour and shots per need; carriers must also match the strongest
// airfield they will have to strike.
struct Balance {
  std::array<int, kNeeds> enemy_armour{}, own_shots{};
  int strongest_airfield = 0;
};

void count_enemy(const Game& g, Balance& b) {
  for (int n = 1; n <= g.s.Br_PC_BROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(g.s, COMPUTER_BASE + n);
    if (!u.exists || u.X == 0) continue;
    const auto need = need_of_enemy(g, u);
    if (!need) continue;
    b.enemy_armour[*need] += u.oklop;
    if (*need == AIR_MOBILE) b.strongest_airfield = std::max(b.strongest_airfield, airfield_shots(g, square_of(u)));
  }
}

// An aircraft helps only from a base in reach of an enemy aircraft; one
// still waiting for a base counts as if it had one.
void count_own(const Game& g, Balance& b) {
  for (int n = 1; n <= g.s.BrBROD && n <= kMaxSlots; ++n) {
    const UnitRecord& u = unit(g.s, PLAYER_BASE + n);
    if (!u.exists || !is_combat_type(u.TIP)) continue;
    const int shots = g.types.type(u.TIP).shots_per_turn;
    const bool hits_aircraft = can_engage(g.types, u.TIP, 80);
    if (is_aircraft(u.TIP) && hits_aircraft && (u.X == 0 || enemy_aircraft_in_reach(g, u))) b.own_shots[AIR_BASED] += shots;
    if (!is_aircraft(u.TIP) && hits_aircraft) b.own_shots[AIR_MOBILE] += shots;
    if (g.types.in_anti_submarine_set(u.TIP)) b.own_shots[SONAR] += shots;
    if (!is_aircraft(u.TIP)) b.own_shots[SURFACE] += shots;
  }
}

int wanted_shots(const Balance& b, Need need) {
  const int armour = b.enemy_armour[need];
  if (armour == 0) return 0;
  const int fewest = need == AIR_MOBILE ? std::max(kFewestShots[need], b.strongest_airfield) : kFewestShots[need];
  return std::max(fewest, (armour + kArmourPerShot[need] - 1) / kArmourPerShot[need]);
}

// The needs short of shots, the shortest first. With every need met, points
// left over still buy surface ships, since points kept win nothing; but not
// where the whole enemy fleet must be destroyed, for there the points are
// kept for the air units that will be lost against his airfields.
std::vector<Need> needs_in_order(const Balance& b, bool keep_points) {
  std::vector<std::pair<double, Need>> short_of;
  for (const Need need : {AIR_BASED, AIR_MOBILE, SONAR, SURFACE}) {
    const int want = wanted_shots(b, need);
    if (want > b.own_shots[need]) short_of.push_back({static_cast<double>(b.own_shots[need]) / want, need});
  }
  std::stable_sort(short_of.begin(), short_of.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
  std::vector<Need> out;
  for (const auto& entry : short_of) out.push_back(entry.second);
  if (out.empty() && !keep_points) out.push_back(SURFACE);
  return out;
}

bool buy_first(Game& g, const std::vector<int>& types) {
  for (const int type : types) {
    if (buy_unit(g, type)) return true;
  }
  return false;
}

}  // namespace

bool may_buy(const Game& g, int type) { return purchase_refusal(g, type) == PurchaseRefusal::none; }

bool buy_unit(Game& g, int type) {
  if (!may_buy(g, type) || !create_bought_unit(g, type)) return false;
  g.s.PARE_JA -= g.types.type(type).price;
  recount_player_units(g.s);
  return true;
}

int buy_units(Game& g) {
  int bought = 0;
  for (;;) {
    Balance b;
    count_enemy(g, b);
    count_own(g, b);
    bool any = false;
    for (const Need need : needs_in_order(b, g.s.victory[1].mission_type == MISSION_DESTROY_ALL)) {
      if ((any = buy_first(g, shopping_list(need)))) break;
    }
    if (!any) return bought;
    ++bought;
  }
}

}  // namespace thalvane::autoplayer
