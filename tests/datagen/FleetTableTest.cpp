// The fleets checked against the rules of mission setup and against the
// record each belongs to, for every record; and the deployment file read
// back the way mission setup reads it.
#include "datagen/scenarios/FleetTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "world/ScenarioTable.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen {
namespace {

// The local static is built on the first call and shared by every later one, so the returned
// reference stays valid for the whole run.
const TypeCatalogue& catalogue() {
  static const TypeCatalogue types;
  return types;
}
// A code without a type still gives a record, but one whose code text is empty; that is what this
// tests.
bool is_type(int code) { return !catalogue().type(code).code.empty(); }
int price(int code) { return catalogue().type(code).price; }

bool is_transport(int type) { return type >= 1 && type <= 9; }
bool is_submarine(int type) { return type >= 10 && type <= 19; }
bool is_big(int type) { return type >= 50 && type <= 79; }

using TypePredicate = std::function<bool(int)>;

// The first half of a group is always tested, the second only when its count is above zero. An
// absent second half, stored as type 0 with count 0, thus never reaches the predicate.
int count_units(const Fleet& fleet, const TypePredicate& wanted) {
  int n = 0;
  for (const FleetGroup& g : fleet.groups) {
    if (wanted(g.type_a)) n += g.count_a;
    if (g.count_b > 0 && wanted(g.type_b)) n += g.count_b;
  }
  return n;
}

int units(const Fleet& fleet) {
  return count_units(fleet, [](int) { return true; });
}

int of_type(const Fleet& fleet, int type) {
  return count_units(fleet, [type](int t) { return t == type; });
}

// Price of the whole fleet. A group of 2 ships at 30 and 1 at 50 adds 110; with no second half the
// price of type 0 is not looked up.
int value(const Fleet& fleet) {
  int sum = 0;
  for (const FleetGroup& g : fleet.groups) sum += price(g.type_a) * g.count_a + (g.count_b ? price(g.type_b) * g.count_b : 0);
  return sum;
}

// Rows of a home zone the fleet takes: the zone places ships in three double
// columns of six rows; a two-square ship takes a row, two small ships share one.
int home_zone_rows(const Fleet& fleet) {
  const int big = count_units(fleet, is_big);
  const int small = count_units(fleet, [](int t) { return !is_big(t) && !is_aircraft(t); });
  // Rounding up gives an odd small ship a row of its own: 2 big and 3 small ships take 2 + 2 = 4
  // rows. Aircraft are in neither count and take none.
  return big + (small + 1) / 2;
}

// The type codes a deployment class value covers.
bool in_class(int value, int type) {
  if (value == 0) return false;
  if (value == 210) return type >= 10 && type <= 49;
  // Values 101 to 200 name a run of ten types starting at value - 100, so 150 covers types 50 to
  // 59. Values outside this run, other than 0 and 210, match a single type exactly.
  if (value >= 101 && value <= 200) return type >= value - 100 && type <= value - 91;
  return type == value;
}

// Only the group's first type decides, and a group led by aircraft is never deployed by class,
// even when the class range would cover its type.
bool deployed(const ScenarioRecord& r, const FleetGroup& g) {
  return !is_aircraft(g.type_a) && (in_class(r.deployment_class1, g.type_a) || in_class(r.deployment_class2, g.type_a));
}

int max_port_guns(const ScenarioRecord& r, const MapPlan& plan) {
  // The hundreds give guns per port and any remainder adds one more, so 230 counts as 3 per port.
  // Multiplied by the ports of holder 2, the computer, this is an upper bound.
  const int per_port = r.port_guns / 100 + (r.port_guns % 100 ? 1 : 0);
  return per_port * static_cast<int>(std::count_if(plan.ports.begin(), plan.ports.end(), [](PortPlan p) { return p.holder == 2; }));
}

// Side 1 is the player and side 2 the computer, as the callers pass them.
bool holds_port(const MapPlan& plan, int side) {
  return std::any_of(plan.ports.begin(), plan.ports.end(), [side](PortPlan p) { return p.holder == side; });
}

std::set<int> campaign_mission_keys() {
  std::set<int> keys;
  for (const ScenarioRecord& r : scenario_table())
    if (r.kind == GAME_CAMPAIGN)
      for (int key : r.campaign_missions)
        if (key != 0) keys.insert(key);
  return keys;
}

// One mission or death match with its two fleets and its map.
struct Case {
  const ScenarioRecord* record;
  const Fleet* player;
  const Fleet* computer;
  const MapPlan* plan;
  bool in_campaign;
};

// A record's key finds the player's fleet and key + 1 the computer's. The cases hold pointers into
// the scenario table, and a lookup may leave a null; the first test asserts that none does, while
// the others dereference them unchecked.
std::vector<Case> cases() {
  std::vector<Case> all;
  const std::set<int> chained = campaign_mission_keys();
  for (const ScenarioRecord& r : scenario_table())
    if (r.kind != GAME_CAMPAIGN)
      all.push_back({&r, find_fleet(r.key), find_fleet(r.key + 1), find_map_plan(r.map_number), chained.count(r.key) > 0});
  return all;
}

TEST(FleetTable, EveryMissionAndDeathMatchHasBothFleets) {
  std::set<int> keys;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    ASSERT_NE(c.player, nullptr);
    ASSERT_NE(c.computer, nullptr);
    ASSERT_NE(c.plan, nullptr);
    EXPECT_TRUE(keys.insert(c.player->key).second && keys.insert(c.computer->key).second) << "key shared";
  }
  // Every key inserted above came from a fleet found in the table and no key repeated, so equal
  // sizes mean that no fleet is left over.
  EXPECT_EQ(fleet_table().size(), keys.size()) << "a fleet belongs to no record";
}

TEST(FleetTable, GroupsKeepTheFileLimits) {
  for (const Fleet& fleet : fleet_table()) {
    // The unary plus promotes the key to int, so that a narrow integer type is printed as a number
    // and not as a character.
    SCOPED_TRACE(+fleet.key);
    EXPECT_LE(fleet.groups.size(), static_cast<std::size_t>(kFleetGroups));
    for (const FleetGroup& g : fleet.groups) {
      EXPECT_TRUE(is_type(g.type_a) && g.type_a < 100) << "type A " << +g.type_a;
      EXPECT_GE(g.count_a, 1);
      EXPECT_LE(g.count_a + g.count_b, 4);
      // Type B and its count are zero together or not at all; the counting helpers rely on the
      // count alone to tell whether a second half exists.
      EXPECT_EQ(g.type_b == 0, g.count_b == 0);
      if (g.type_b != 0) {
        EXPECT_TRUE(is_type(g.type_b) && g.type_b < 100) << "type B " << +g.type_b;
      }
    }
  }
}

TEST(FleetTable, SidesFitTheirSlotsAndHomeZones) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    EXPECT_LE(units(*c.player), 89) << "slots 90..100 are never given";
    // Port guns share the computer's 100 slots with its fleet, so the largest possible number of
    // guns is added before comparing.
    EXPECT_LE(units(*c.computer) + max_port_guns(*c.record, *c.plan), 100);
    EXPECT_LE(home_zone_rows(*c.player), 18);
    EXPECT_LE(home_zone_rows(*c.computer), 18);
    for (const FleetGroup& g : c.computer->groups) {
      if (is_aircraft(g.type_a)) continue;
      EXPECT_LE(g.count_a + g.count_b, 3) << "a sector has three rails";
    }
  }
}

// Units of the goal type the campaign upgrade cannot turn into another type.
int goal_units(const Case& c, int goal) {
  int n = of_type(*c.computer, goal);
  const bool upgradable = c.in_campaign && (goal == 80 || goal == 83);
  // Only first halves are taken off. In a campaign mission with goal 80, three units of 80 as type
  // A and one as type B count as 4 - 3 = 1.
  for (const FleetGroup& g : c.computer->groups)
    if (upgradable && g.type_a == goal) n -= g.count_a;
  return n;
}

TEST(FleetTable, FleetsServeTheMission) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    const VictoryRecord& v = c.record->victory1;
    // Mission types not listed here set no demand on the fleets in this test.
    switch (v.mission_type) {
      case MISSION_CONQUER_PORTS:
        // The range leaves out transports (1 to 9) and submarines (10 to 19), so a fleet of those
        // alone fails.
        EXPECT_GE(count_units(*c.player, [](int t) { return t >= 20 && t <= 79; }), 1) << "nothing can take a port";
        break;
      case MISSION_ELIMINATE_TYPE:
        EXPECT_GE(goal_units(c, v.goal_type), v.goal_count);
        break;
      case MISSION_ESCORT:
        EXPECT_GE(of_type(*c.player, v.goal_type), v.thresholds[0]);
        break;
      case MISSION_SINK_TRANSPORTS:
        EXPECT_GE(count_units(*c.computer, is_transport), v.thresholds[0]);
        break;
    }
  }
}

int garrisoned_ports(const ScenarioRecord& r, const MapPlan& plan) {
  const int type = r.victory1.mission_type;
  const bool port_mission = type == MISSION_CONQUER_PORTS || type == MISSION_DEFEND_PORTS;
  if (!port_mission && r.garrison_flag == 0) return 0;
  // In a port mission only the computer's ports of class 1 count; in other missions with the
  // garrison flag set, all its ports do.
  return static_cast<int>(std::count_if(plan.ports.begin(), plan.ports.end(), [port_mission](PortPlan p) {
    return p.holder == 2 && (!port_mission || p.port_class == 1);
  }));
}

// A group that can hold a port: left home by the zone deployment, a surface
// ship first, no transport, and one start square for each ship.
bool can_garrison(const ScenarioRecord& r, const FleetGroup& g) {
  // Both halves are checked for transports, but submarines and aircraft only rule a group out as
  // its first type.
  const bool transport = is_transport(g.type_a) || (g.count_b > 0 && is_transport(g.type_b));
  return !deployed(r, g) && !is_submarine(g.type_a) && !is_aircraft(g.type_a) && !transport && g.count_a + g.count_b <= 3;
}

TEST(FleetTable, DeploymentAndGarrisonsFindTheirGroups) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    for (int cls : {c.record->deployment_class1, c.record->deployment_class2}) {
      if (cls == 0) continue;
      EXPECT_TRUE(std::any_of(c.computer->groups.begin(), c.computer->groups.end(),
                              [cls](const FleetGroup& g) { return !is_aircraft(g.type_a) && in_class(cls, g.type_a); }))
          << "class " << cls << " names no group";
    }
    const auto garrisons = std::count_if(c.computer->groups.begin(), c.computer->groups.end(),
                                         [&c](const FleetGroup& g) { return can_garrison(*c.record, g); });
    // Each garrisoned port needs a group of its own, so the number of able groups must reach the
    // number of ports.
    EXPECT_GE(garrisons, garrisoned_ports(*c.record, *c.plan));
  }
}

TEST(FleetTable, PlacedAndNamedShipsExist) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    std::map<int, int> placed;
    for (const FixedPlacement& p : c.record->fixed_placements)
      if (p.column != 0) ++placed[p.type];
    // Placements are summed by type first, because two entries of one type need two such ships in
    // the player's fleet, not the same one twice.
    for (auto [type, n] : placed) EXPECT_GE(of_type(*c.player, type), n) << "placements of type " << type;
    for (int named : {c.record->named_ship1_type, c.record->named_ship2_type}) {
      if (named == 0) continue;
      // A value above 100 names a computer ship: 135 means type 35 in the computer's fleet, while
      // 35 means the same type in the player's.
      const Fleet& side = named > 100 ? *c.computer : *c.player;
      EXPECT_GE(of_type(side, named % 100), 1) << "named type " << named;
    }
  }
}

TEST(FleetTable, AircraftOnlyForSidesHoldingAPort) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    if (count_units(*c.player, is_aircraft) > 0) {
      EXPECT_TRUE(holds_port(*c.plan, 1));
    }
    if (count_units(*c.computer, is_aircraft) > 0) {
      EXPECT_TRUE(holds_port(*c.plan, 2));
    }
  }
}

TEST(FleetTable, ComputerStrengthFollowsThePlayerAndTheCampaign) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.record->name.str());
    // Starting points count as player strength: a fleet worth 900 with 100 points against 1500
    // gives 1.5. The cast keeps the division from dropping the fraction.
    const double ratio = static_cast<double>(value(*c.computer)) / (value(*c.player) + c.record->starting_points);
    EXPECT_GE(ratio, 0.8);
    EXPECT_LE(ratio, 2.0);
  }
  for (const ScenarioRecord& campaign : scenario_table()) {
    if (campaign.kind != GAME_CAMPAIGN) continue;
    SCOPED_TRACE(campaign.name.str());
    // Starts again at 0 for each campaign, so strengths are compared only within one chain; equal
    // neighbours pass.
    int previous = 0;
    for (int key : campaign.campaign_missions) {
      // The first zero key ends the chain here, so entries after it are not compared.
      if (key == 0) break;
      const int strength = value(*find_fleet(key + 1));
      EXPECT_GE(strength, previous) << "mission " << key << " is weaker than the one before";
      previous = strength;
    }
  }
}

// Reads one record the way mission setup does: look at the first integer of
// each line until it is the key, skipping the rest of that line; then take 81
// integers wherever they stand and drop the 20 groups out of them.
std::optional<std::vector<FleetGroup>> read_fleet(const std::string& text, int key) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    int first = 0;
    if (!(std::istringstream(line) >> first)) throw std::runtime_error("line without a leading number: " + line);
    // The key's whole line has already been taken by getline, so the numbers read next start on
    // the following line. A data line that began with the key would be taken for the record's
    // start.
    if (first != key) continue;
    std::array<int, 81> numbers{};
    for (int& n : numbers)
      if (!(in >> n)) throw std::runtime_error("record cut short");
    std::vector<FleetGroup> groups;
    for (int g = 0; g < kFleetGroups; ++g) {
      // The first of the 81 numbers belongs to no group, hence the offset of 1: group 0 takes
      // numbers 1 to 4, group 1 takes 5 to 8, and the twentieth ends at 80.
      const int* p = &numbers[1 + 4 * g];
      groups.push_back({static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]),
                        static_cast<std::uint8_t>(p[2]), static_cast<std::uint8_t>(p[3])});
    }
    return groups;
  }
  return std::nullopt;
}

bool same(const FleetGroup& a, const FleetGroup& b) {
  return a.type_a == b.type_a && a.count_a == b.count_a && a.type_b == b.type_b && a.count_b == b.count_b;
}

TEST(DeploymentFile, ReadsBackAsTheSameFleets) {
  const std::string text = deployment_text();
  for (const Fleet& fleet : fleet_table()) {
    SCOPED_TRACE(+fleet.key);
    const auto groups = read_fleet(text, fleet.key);
    ASSERT_TRUE(groups.has_value());
    for (int g = 0; g < kFleetGroups; ++g) {
      // Every record carries all its group places, so those past the fleet's own groups must read
      // back equal to a default group.
      const FleetGroup expected = g < static_cast<int>(fleet.groups.size()) ? fleet.groups[g] : FleetGroup{};
      EXPECT_TRUE(same((*groups)[g], expected)) << "group " << g + 1;
    }
  }
  // With the key absent the reader goes through every line to the end, so this also fails, by the
  // exception, if any line lacks a leading number.
  EXPECT_FALSE(read_fleet(text, 205).has_value()) << "a campaign has no fleet";
}

}  // namespace
}  // namespace thalvane::datagen
