// Fleets from deployment records, and the campaign's aircraft upgrade.
#include <gtest/gtest.h>

#include "setup/CreateFleet.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;

// Groups not given stay zero. std::copy checks no bounds, so the list must not be longer than the
// record.
DeploymentRecord record_of(const std::vector<DeploymentGroup>& groups) {
  DeploymentRecord r{};
  std::copy(groups.begin(), groups.end(), r.begin());
  return r;
}

// Slots count from 1, so the ids run from base + 1 to base + slots.
std::vector<int> types_of_side(const GameState& s, int base, int slots) {
  std::vector<int> types;
  for (int id = base + 1; id <= base + slots; ++id) types.push_back(unit(s, id).TIP);
  return types;
}

// An upgrade is paid per group, not per aircraft: 10 points go for the two aircraft of the first
// case and for the single ones of the third. There 90 falls to 80 and then 70, which no longer
// buys an 83, so the last group stays 80. The second type of an upgraded group is left as it is.
TEST(CreateFleet, UpgradesTheComputersAircraftInCampaigns) {
  const struct {
    int game_type, carried, goal_mission, goal_type;
    std::vector<DeploymentGroup> groups;
    std::vector<int> types;
  } cases[] = {
      {3, 75, 5, 83, {{80, 2, 2, 1}, {80, 1, 0, 0}}, {83, 83, 2, 80}},  // budget 75 - 10 = 65 for the second
      {3, 60, 0, 0, {{80, 2, 2, 1}}, {80, 80, 2}},
      {3, 90, 0, 0, {{80, 1, 0, 0}, {80, 1, 0, 0}, {80, 1, 0, 0}}, {83, 83, 80}},
      {3, 95, 0, 0, {{83, 1, 0, 0}, {83, 1, 0, 0}}, {86, 83}},  // 95 - 10 = 85: 83 is not in that set
      {3, 75, 3, 83, {{80, 1, 0, 0}}, {80}},                    // never the player's elimination goal
      {3, 75, 3, 86, {{80, 1, 0, 0}}, {83}},
      {3, 6000, 0, 0, {{80, 1, 0, 0}}, {80}},
      {2, 75, 0, 0, {{80, 1, 0, 0}}, {80}},
      {3, 200, 0, 0, {{43, 1, 20, 1}}, {43, 20}},  // only groups led by type 80 or 83
  };
  for (const auto& c : cases) {
    auto g = data_game();
    g->s.TIP_IGRE = static_cast<std::uint8_t>(c.game_type);
    g->s.campaign.carried_points = static_cast<std::uint16_t>(c.carried);
    // Only mission type 3 protects the goal type, and it is the type after the upgrade that
    // counts: goal 83 stops 80 from becoming 83, goal 86 doesn't. The first case has goal 83 with
    // mission type 5 and upgrades all the same.
    g->s.victory[1].mission_type = static_cast<std::uint8_t>(c.goal_mission);
    g->s.victory[1].goal_type = static_cast<std::uint8_t>(c.goal_type);
    SetupResult result;
    create_fleet(*g, 2, record_of(c.groups), result);
    // The list is as long as the side's unit count, so a unit too many or too few fails here as
    // well as a wrong type.
    EXPECT_EQ(types_of_side(g->s, COMPUTER_BASE, g->s.Br_PC_BROD), c.types) << "carried " << c.carried;
  }
}

TEST(CreateFleet, ThePlayersFleetIsNeverUpgraded) {
  auto g = data_game();
  g->s.TIP_IGRE = GAME_CAMPAIGN;
  g->s.campaign.carried_points = 100;
  SetupResult result;
  create_fleet(*g, 1, record_of({{80, 1, 0, 0}}), result);
  EXPECT_EQ(unit(g->s, 60001).TIP, 80);
}

TEST(CreateFleet, GivesIdsAndGroupsInOrder) {
  auto g = data_game();
  SetupResult result;
  // The third group has no type A, so its two units of type 20 are left out too.
  create_fleet(*g, 2, record_of({{43, 2, 13, 1}, {}, {0, 5, 20, 2}, {80, 1, 0, 3}}), result);
  EXPECT_EQ(types_of_side(g->s, COMPUTER_BASE, g->s.Br_PC_BROD), (std::vector<int>{43, 43, 13, 80}));
  EXPECT_EQ(g->s.group_count, 2) << "groups with type A only";
  // GRUPA holds the group's place in the record, 4, although only two groups were counted.
  EXPECT_EQ(unit(g->s, 60204).GRUPA, 4);
  // Without a record the side is emptied: the second call replaces the fleet of the first and
  // reports no issue.
  create_fleet(*g, 2, std::nullopt, result);
  EXPECT_EQ(g->s.Br_PC_BROD, 0);
  EXPECT_EQ(g->s.group_count, 0);
  EXPECT_TRUE(result.issues.empty());
}

// The player's side holds 89 units and the computer's 100. Filling a side exactly is no issue, and
// running over gives one issue in all, not one for each unit left out.
TEST(CreateFleet, StopsAtTheSlotsOfEachSide) {
  const struct { int side, count, slots; } cases[] = {{1, 120, 89}, {2, 120, 100}, {1, 89, 89}};
  for (const auto& c : cases) {
    auto g = data_game();
    SetupResult result;
    // The count is split over both types of the group, 60 and 60 or 44 and 45, so the limit is
    // reached while type B is being placed.
    const std::uint8_t half = static_cast<std::uint8_t>(c.count / 2);
    create_fleet(*g, c.side, record_of({{43, half, 43, static_cast<std::uint8_t>(c.count - half)}}), result);
    EXPECT_EQ(c.side == 1 ? g->s.BrBROD : g->s.Br_PC_BROD, c.slots);
    EXPECT_EQ(result.issues.size(), c.count > c.slots ? 1u : 0u);
  }
}

// An unknown type A doesn't take its group along: type B is still created, unlike in a group whose
// type A is 0. The two units of type 7 give a single issue.
TEST(CreateFleet, LeavesOutTypesThatAreNoUnitType) {
  auto g = data_game();
  SetupResult result;
  create_fleet(*g, 2, record_of({{7, 2, 43, 1}}), result);
  EXPECT_EQ(types_of_side(g->s, COMPUTER_BASE, g->s.Br_PC_BROD), (std::vector<int>{43}));
  ASSERT_EQ(result.issues.size(), 1u);
  EXPECT_EQ(result.issues[0].type, 7);
}

}  // namespace
}  // namespace thalvane
