// Mission setup on a small sea, step by step and as a whole.
#include <gtest/gtest.h>

#include "opponent/OpponentPhase.h"
#include "setup/ChooseGame.h"
#include "setup/MiniSea.h"
#include "setup/NewGame.h"
#include "setup/PrepareMission.h"
#include "setup/SetupInvariants.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"

namespace thalvane {
namespace {

using namespace testing;

// Each test gets a fresh tree and may change its files before calling build, which reads them. The
// texture rows add up over repeated builds, as the list is not cleared.
class MiniSeaSetup : public ::testing::Test {
 protected:
  void SetUp() override { write_mini_sea(tree); }
  // The game list's choice of record n, then the briefing's steps.
  SetupResult build(int n, std::uint32_t seed = 7, int carried_points = 0) {
    // A new game replaces the one before, so references into the old state end here. Clock and
    // random numbers take the same seed, which makes a build repeatable.
    g = tree.game();
    g->clock = std::make_unique<platform::VirtualClock>(seed);
    g->rng.set_seed(seed);
    return new_game(*g, {n, CAPTAIN, carried_points}, [this](int row) { texture_rows.push_back(row); });
  }
  TempTree tree;
  std::unique_ptr<Game> g;
  std::vector<int> texture_rows;
};

// The player's five units are 2 + 1 + 2 from the fleet lines. The computer's eleven are 3 + 2 + 2
// + 1 + 3 in five groups, so group 2 starts at 60204, group 4 is 60208 alone and the port guns
// follow from 60212.
TEST_F(MiniSeaSetup, BuildsBothFleetsAndHoldsTheInvariants) {
  const SetupResult result = build(1);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.issues.empty());
  const GameState& s = g->s;
  EXPECT_EQ(s.BrBROD, 5);
  EXPECT_EQ(s.group_count, 5);
  const int ships = 11;
  EXPECT_GE(s.Br_PC_BROD, ships + 1) << "one or two port guns";
  EXPECT_LE(s.Br_PC_BROD, ships + 2);
  expect_setup_invariants(s, "mini sea");
  EXPECT_EQ(texture_rows, std::vector<int>{2});
  EXPECT_EQ(s.mission_prepared, 1);
  EXPECT_EQ(g->run_opponent_phase, &RunOpponentPhase) << "the turn sequence runs the opponent's phase";
  int value = 0;
  // The sum stops at 60211, the last ship: the port guns fill slots but do not count towards the
  // fleet's value.
  for (int id = 60201; id <= 60200 + ships; ++id) value += g->types.type(unit(s, id).TIP).price;
  EXPECT_EQ(s.computer_fleet_value, value);
}

// The first two player units are of type 43, which makes 60003 the type 63 with a fixed placement
// at (10, 20). A ship on two squares keeps the second under its id plus 100, here 60103, one row
// up for heading 2.
TEST_F(MiniSeaSetup, PlacesFixedUnitsAndNamesScenarioShips) {
  ASSERT_TRUE(build(1).ok);
  const UnitRecord& battleship = unit(g->s, 60003);
  ASSERT_EQ(battleship.TIP, 63);
  EXPECT_EQ((Square{battleship.X, battleship.Y}), (Square{10, 20}));
  EXPECT_EQ(battleship.heading, 2);
  EXPECT_EQ((Square{unit(g->s, 60103).X, unit(g->s, 60103).Y}), (Square{10, 19}));
  EXPECT_EQ(battleship.IME.str(), "ARIZONA");
  EXPECT_EQ(unit(g->s, 60204).IME.str(), "BLUECHER") << "the computer's first type 56";
  // The record names the ship's type as 156. Setup leaves 56 in the state, the number under which
  // the fleet lists it.
  EXPECT_EQ(g->s.scenario.named_ship2_type, 56);
}

TEST_F(MiniSeaSetup, DeploysGroupsInZonesAndGarrisonsThePort) {
  ASSERT_TRUE(build(1).ok);
  const GameState& s = g->s;
  // Groups 1, 3 and 5 hold ships that are neither needed for the garrison nor aircraft, so they go
  // to one of the two open sea zones.
  for (int group : {1, 3, 5}) {
    const Group& gr = s.groups[group];
    EXPECT_TRUE(gr.ZONA_GRUPE == 5 || gr.ZONA_GRUPE == 6) << group;
    EXPECT_EQ(gr.previous_zone, gr.ZONA_GRUPE);
    for (std::uint16_t id : gr.BRODOVI) {
      // A 0 marks an empty place in the group's list; it is no unit id and must not be looked up.
      if (id == 0) continue;
      const UnitRecord& u = unit(s, id);
      EXPECT_EQ(u.ZONA, gr.ZONA_GRUPE);
      EXPECT_EQ(u.STANJE, STANJE_IN_ZONE);
      EXPECT_EQ(u.heading, 2);
      // The zones are 12 squares wide, so the centre lies 6 from the corner. For zone 5 at (12, 2)
      // that is (18, 8), and ships may stand in columns 14 to 22 and rows 4 to 12.
      const Square centre{s.zones[u.ZONA].X0 + 6, s.zones[u.ZONA].Y0 + 6};
      EXPECT_LE(std::abs(u.X - centre.column), 4) << id;
      EXPECT_LE(std::abs(u.Y - centre.row), 4) << id;
    }
  }
  EXPECT_NE(s.groups[1].ZONA_GRUPE == s.groups[3].ZONA_GRUPE && s.groups[3].ZONA_GRUPE == s.groups[5].ZONA_GRUPE, true)
      << "the quota spreads three groups over two zones";
  // Group 2 (a cruiser and a destroyer) is the only one left to hold port 2.
  const Group& garrison = s.groups[2];
  EXPECT_EQ(garrison.ZONA_GRUPE, 7);
  // The port is at (29, 15), so the two ships stand two rows above it, at two columns to the left
  // and one to the right. Row 13 is also clear of the land, which begins at row 14.
  EXPECT_EQ((Square{unit(s, 60204).X, unit(s, 60204).Y}), (Square{27, 13}));
  EXPECT_EQ((Square{unit(s, 60205).X, unit(s, 60205).Y}), (Square{30, 13}));
  EXPECT_EQ(unit(s, 60204).STANJE, STANJE_IN_ZONE) << "12 only in port-capture missions";
  EXPECT_EQ(s.groups[4].ZONA_GRUPE, 2) << "the aircraft's group stays at home";
}

// For an aircraft ZONA is the number of its port, not of a sea zone, which is why it indexes the
// ports here. Each aircraft must stand within three squares of a port held by its own side.
TEST_F(MiniSeaSetup, BasesAircraftAtTheirSidesPorts) {
  ASSERT_TRUE(build(1).ok);
  for (int id : {60004, 60005, 60208}) {
    const UnitRecord& u = unit(g->s, id);
    ASSERT_EQ(u.TIP, 80) << id;
    const Port& port = g->s.ports[u.ZONA];
    EXPECT_EQ(port.holder, id < COMPUTER_BASE ? 1 : 2) << id;
    EXPECT_LE(std::abs(u.X - port.column), 3);
    EXPECT_LE(std::abs(u.Y - port.row), 3);
    EXPECT_EQ(u.heading, 6);
  }
}

// Record 2 is the campaign, whose first mission is given by key 40. Setup must follow that key to
// record 1 and take map, nations and points from there, giving 120 + 75 = 195 points. The
// computer's aircraft 60208 is type 80 in the single mission and becomes 83 here.
TEST_F(MiniSeaSetup, TheCampaignTakesItsMissionAndUpgradesAircraft) {
  const SetupResult result = build(2, 7, 75);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(g->s.TIP_IGRE, GAME_CAMPAIGN);
  EXPECT_EQ(g->s.BR_SCEN, 1);
  EXPECT_EQ(g->s.BB_MAPE, kMiniSeaMap);
  EXPECT_EQ(g->s.computer_nation, NATION_GERMANY);
  EXPECT_EQ(g->s.PARE_JA, 120 + 75) << "starting and carried points";
  EXPECT_EQ(unit(g->s, 60208).TIP, 83) << "the computer's fighters upgraded";
  EXPECT_EQ(g->s.campaign.position, 1);
  EXPECT_EQ(g->s.campaign.name.str(), "MINI CAMPAIGN");
  expect_setup_invariants(g->s, "campaign");
}

// Two flags each hold back a build that would otherwise add port guns again. The prepared flag is
// cleared before the second check, so that the loaded flag alone has to stop it.
TEST_F(MiniSeaSetup, BuildsOncePerMission) {
  ASSERT_TRUE(build(1).ok);
  const int slots = g->s.Br_PC_BROD;
  const SetupResult again = build_mission(*g);
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(g->s.Br_PC_BROD, slots) << "no more port guns";
  g->s.mission_prepared = 0;
  g->s.game_loaded = 1;
  build_mission(*g);
  EXPECT_EQ(g->s.mission_prepared, 0) << "a loaded game builds nothing";
}

TEST_F(MiniSeaSetup, IsTheSameForTheSameSeed) {
  ASSERT_TRUE(build(1, 99).ok);
  // This has to be a copy: the next build replaces the game that holds the state.
  const GameState first = g->s;
  ASSERT_TRUE(build(1, 99).ok);
  EXPECT_EQ(first.grid, g->s.grid);
}

// Each case removes one file from a tree of its own, so the failures do not mix. The scenario file
// stays in place, and the missing file shows up in build_mission through its message.
TEST_F(MiniSeaSetup, StopsWithoutItsDataFiles) {
  const struct {
    const char* file;
    const char* message_part;
  } cases[] = {{"BAZE/TAKT.TXT", "the deployment file cannot be read"},
               {"BAZE/ZEM/F900_OST.TXT", "FATAL ERROR LOADING FILE"}};
  for (const auto& c : cases) {
    TempTree other;
    write_mini_sea(other);
    std::filesystem::remove(other.root() / c.file);
    auto game = other.game();
    const auto catalogue = read_scenario_file(game->base);
    choose_game(*game, catalogue.records, 1);
    const SetupResult result = build_mission(*game);
    EXPECT_FALSE(result.ok) << c.file;
    EXPECT_NE(result.message.find(c.message_part), std::string::npos) << result.message;
  }
}

TEST_F(MiniSeaSetup, UnitsWithoutASquareLeavePlayButThePlayersAircraftWait) {
  std::vector<std::string> picture = mini_sea_picture();
  // Clearing the picture leaves both ports on the map but no land for aircraft or guns. The map is
  // written before build, which reads it from the tree.
  for (auto& row : picture) row = std::string(row.size(), '.');
  picture[14][3] = 'P', picture[14][28] = 'C';  // the ports without land around them
  tree.write("BAZE/ZEM/F900_OST.TXT", mini_sea_map(picture));
  const SetupResult result = build(1);
  ASSERT_TRUE(result.ok);
  const auto count = [&](const char* part) {
    return std::count_if(result.issues.begin(), result.issues.end(),
                         [&](const SetupIssue& i) { return i.what.find(part) != std::string::npos; });
  };
  // The three without a port are the aircraft 60004, 60005 and 60208. Of these just the computer's
  // is left out of play.
  EXPECT_EQ(count("found no port"), 3);
  EXPECT_EQ(count("is left out"), 1);
  EXPECT_GE(count("no free land square"), 1);
  EXPECT_EQ(static_cast<std::size_t>(count("")), result.issues.size()) << "nothing else";
  const UnitRecord& waiting = unit(g->s, 60004);
  EXPECT_EQ(waiting.exists, 1) << "the player's aircraft waits in reserve";
  EXPECT_EQ(waiting.X, 0);
  EXPECT_EQ(unit(g->s, 60208).exists, 0) << "the computer's is taken out of play";
  // Aircraft 60208 was the sole member of group 4, so the group's count must drop to 0 with it.
  EXPECT_EQ(g->s.groups[4].BrBRODOVA_U_GR, 0);
  EXPECT_EQ(g->s.Br_PC_BROD, 11) << "no gun found land";
  expect_setup_invariants(g->s, "no land");
}

// The computer's fleet is looked up under the mission's key plus 1, here 41, and this file has a
// record for key 40 alone. With no ships before them the guns start at 60201 rather than after the
// fleet.
TEST_F(MiniSeaSetup, SidesWithoutARecordGetNoUnits) {
  TempTree other;
  write_mini_sea(other, {mini_sea_mission()}, deployment_record(kMiniSeaKey, {{43, 1, 0, 0}}));
  auto game = other.game();
  const auto catalogue = read_scenario_file(game->base);
  choose_game(*game, catalogue.records, 1);
  const SetupResult result = build_mission(*game);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(game->s.BrBROD, 1);
  ASSERT_GE(game->s.Br_PC_BROD, 1) << "the port guns take the first slots";
  for (int id = 60201; id <= 60200 + game->s.Br_PC_BROD; ++id) EXPECT_TRUE(is_port_artillery(unit(game->s, id).TIP));
}

}  // namespace
}  // namespace thalvane
