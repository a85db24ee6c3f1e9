// Fleets from deployment records.
#include "setup/CreateFleet.h"

#include <algorithm>
#include <initializer_list>

#include "rules/UnitCreation.h"

namespace thalvane {

namespace {

// The player's slots stop at 89: slots 90..100 fall outside the side test.
constexpr int kMaxSlotsOfSide[] = {0, 89, kMaxSlots};

// Types that may be upgraded, by the budget the campaign has left.
struct UpgradeBand {
  // Both ends belong to the band. A budget below 31 or above 5000 falls in no band and upgrades
  // nothing.
  int low, high;
  std::initializer_list<int> types;
};
const UpgradeBand kUpgradeBands[] = {
    {31, 50, {20}},
    {51, 70, {13, 20, 43}},
    {71, 90, {13, 20, 43, 53, 80}},
    {91, 5000, {13, 20, 43, 53, 63, 73, 80, 83}},
};

// Turns 80 into 83 and 83 into 86.
int stronger_type(int type) { return type == 20 ? 30 : type + 3; }

bool upgradable(int budget, int type) {
  for (const auto& band : kUpgradeBands) {
    // The first band that holds the budget decides: at 80 points type 80 qualifies, but type 83
    // has to wait for 91.
    if (budget >= band.low && budget <= band.high) return std::ranges::count(band.types, type) > 0;
  }
  return false;
}

bool upgrades_campaign_groups(const Game& g, int side) {
  return side == 2 && g.s.TIP_IGRE == GAME_CAMPAIGN && g.s.GVREME == 0;
}

// Creates count units of one type in a group; false once the side is full.
bool create_units(Game& g, int side, int type, int count, int group, int& given, SetupResult& result) {
  // An unused half of a group is no failure; true lets the fleet go on.
  if (type == 0 || count == 0) return true;
  if (g.types.type(type).code.empty()) {
    report_issue(g.s, result, side, type, "group " + std::to_string(group) + " names no unit type; left out");
    return true;
  }
  const int base = side == 1 ? PLAYER_BASE : COMPUTER_BASE;
  for (int k = 0; k < count; ++k) {
    // given runs on across all groups of the side. It is tested before it is raised, so the
    // player's last id is PLAYER_BASE + 89.
    if (given == kMaxSlotsOfSide[side]) {
      report_issue(g.s, result, side, type, "no unit slot is left for group " + std::to_string(group));
      return false;
    }
    CreateUnit(g, base + ++given, type, group);
  }
  return true;
}

}  // namespace

int upgraded_type(const Game& g, int type, int budget) {
  if (type != 80 && type != 83) return type;
  if (!upgradable(budget, type)) return type;
  const int stronger = stronger_type(type);
  const VictoryRecord& goal = g.s.victory[1];
  // With 83 as the goal type, 80 stays 80, while 83 may still become 86.
  if (goal.mission_type == MISSION_ELIMINATE_TYPE && goal.goal_type == stronger) return type;
  return stronger;
}

void create_fleet(Game& g, int side, const std::optional<DeploymentRecord>& record, SetupResult& result) {
  if (side == 2) g.s.group_count = 0;
  int given = 0;
  // A working copy: the points carried in the campaign record are not spent here.
  int budget = g.s.campaign.carried_points;
  for (int group = 1; record && group <= kDeploymentGroups; ++group) {
    const DeploymentGroup& d = (*record)[group - 1];
    // A group without a type A is skipped whole, its type B included, and later groups keep their
    // numbers.
    if (d.type_a == 0) continue;
    if (side == 2) ++g.s.group_count;
    int type_a = d.type_a;
    if (upgrades_campaign_groups(g, side)) {
      type_a = upgraded_type(g, d.type_a, budget);
      // Takes off the price difference of a single unit, whatever count_a is, and 0 without an
      // upgrade. Later groups are judged by what is left, so their order matters.
      budget -= g.types.type(type_a).price - g.types.type(d.type_a).price;
    }
    // A full side ends the loop, but the slot count below is still written.
    if (!create_units(g, side, type_a, d.count_a, group, given, result)) break;
    if (!create_units(g, side, d.type_b, d.count_b, group, given, result)) break;
  }
  (side == 1 ? g.s.BrBROD : g.s.Br_PC_BROD) = static_cast<std::uint8_t>(given);
}

}  // namespace thalvane
