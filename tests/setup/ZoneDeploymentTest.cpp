// Zone deployment and port garrisons of the computer's groups.
#include <gtest/gtest.h>

#include "rules/UnitCreation.h"
#include "setup/SetupTestSupport.h"
#include "setup/ZoneDeployment.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::open_sea;
using testing::set_zone;

// A 40 x 40 sea: sea zones 5 (3, 3) and 6 (20, 3) of size 12, harbour zone
// 7 (3, 25) of size 6; the computer's home zone 2 at (28, 28).
std::unique_ptr<Game> zone_game(int sea_zones, std::uint32_t seed = 5) {
  auto g = data_game(seed);
  open_sea(g->s, 40, 40);
  // The count runs from zone 5 upwards: 1 admits zone 5 alone, 2 adds zone 6, and 3 adds harbour
  // zone 7. The zones themselves are set up below whatever the count.
  g->s.NO_ZONA = static_cast<std::uint8_t>(sea_zones);
  set_zone(g->s, 2, 4, 28, 28, NATION_GERMANY);
  set_zone(g->s, 5, 12, 3, 3);
  set_zone(g->s, 6, 12, 20, 3);
  set_zone(g->s, 7, 6, 3, 25);
  // Class 210 stands for types 10 to 49, so a group led by type 43 qualifies for deployment unless
  // a test changes the classes.
  g->s.scenario.deployment_class1 = 210;
  g->s.computer_nation = NATION_GERMANY;
  return g;
}

// Adds a group of the given types at home, its ships in the home zone.
Group& add_group(Game& g, const std::vector<int>& types) {
  // Groups count from 1, so the first group added is groups[1] and slot 0 stays unused here.
  const int number = ++g.s.group_count;
  Group& group = g.s.groups[number];
  group.GRUPA_BR = static_cast<std::uint8_t>(number);
  group.ZONA_GRUPE = group.previous_zone = 2;
  for (std::size_t k = 0; k < types.size(); ++k) {
    // Ids run on from one group to the next, starting at 60201. Groups of 2, 2 and 4 units
    // therefore give the third group 60205 to 60208. The tests name such ids directly, so changing
    // the order or size of their groups shifts them.
    const int id = COMPUTER_BASE + ++g.s.Br_PC_BROD;
    UnitRecord& u = unit(g.s, id);
    u.exists = 1, u.TIP = static_cast<std::uint8_t>(types[k]), u.GRUPA = static_cast<std::uint8_t>(number);
    // The type and group are written first because the placement is handed nothing but the state
    // and the id. Aircraft get no square of their own.
    if (!is_aircraft(types[k])) {
      EXPECT_TRUE(PlaceInHomeZone(g.s, id));
    }
    // The list order matters: slot 0 is the leader, whose type decides whether the group may be
    // deployed.
    group.BRODOVI[k] = static_cast<std::uint16_t>(id);
  }
  group.BrBRODOVA_U_GR = static_cast<std::uint8_t>(types.size());
  return group;
}

// Checks each ship against the zone its group now claims, so callers must test the zone number
// themselves. The centre is the corner plus half the size: zone 5 has 3 + 12 / 2 = 9 on both axes,
// and a reach of 4 allows squares 5 to 13.
void expect_near_centre(const GameState& s, const Group& group, int reach) {
  const Zone& zone = s.zones[group.ZONA_GRUPE];
  for (std::uint16_t id : group.BRODOVI) {
    if (id == 0) continue;
    const UnitRecord& u = unit(s, id);
    EXPECT_EQ(u.ZONA, group.ZONA_GRUPE) << id;
    EXPECT_EQ(u.STANJE, STANJE_IN_ZONE);
    EXPECT_EQ(u.heading, 2);
    EXPECT_LE(std::abs(u.X - (zone.X0 + zone.size / 2)), reach) << id;
    EXPECT_LE(std::abs(u.Y - (zone.Y0 + zone.size / 2)), reach) << id;
    // The second half of a two-square ship has its own record 100 ids further on, so 60201 pairs
    // with 60301, and it lies one row above the first.
    if (is_two_square(u.TIP)) {
      EXPECT_EQ((Square{unit(s, id + 100).X, unit(s, id + 100).Y}), (Square{u.X, u.Y - 1}));
    }
  }
}

// In these cases 101, 150 and 200 give ten types starting at the value less 100, so 150 covers 50
// to 59. The value 210 departs from that pattern with 10 to 49, and 43 names a single type.
TEST(DeploymentClasses, NameRangesOfTypes) {
  const struct {
    int v, first, last;
  } cases[] = {{210, 10, 49}, {101, 1, 10}, {150, 50, 59}, {200, 100, 109}, {43, 43, 43}, {0, 0, 0}};
  for (const auto& c : cases) {
    const TypeRange r = deployment_class_range(c.v);
    EXPECT_EQ(r.first, c.first) << c.v;
    EXPECT_EQ(r.last, c.last) << c.v;
  }
}

TEST(ZoneDeployment, WithOneZoneEveryGroupGoesToZoneFive) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    auto g = zone_game(1, seed);
    // The second group is led by type 56, which lies outside 10 to 49 and needs this second class
    // to qualify.
    g->s.scenario.deployment_class2 = 150;  // cruisers too
    add_group(*g, {43, 43, 20});
    add_group(*g, {56, 43});
    SetupResult result;
    deploy_groups_in_zones(*g, result);
    EXPECT_TRUE(result.issues.empty());
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(g->s.groups[k].ZONA_GRUPE, 5);
      expect_near_centre(g->s, g->s.groups[k], 5);
    }
  }
}

TEST(ZoneDeployment, SpreadsGroupsByQuotaAndNeverIntoHarbours) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    auto g = zone_game(3, seed);
    for (int k = 0; k < 4; ++k) add_group(*g, {43});
    SetupResult result;
    deploy_groups_in_zones(*g, result);
    int in_five = 0;
    for (int k = 1; k <= 4; ++k) {
      const int z = g->s.groups[k].ZONA_GRUPE;
      EXPECT_TRUE(z == 5 || z == 6) << "seed " << seed;
      in_five += z == 5;
      expect_near_centre(g->s, g->s.groups[k], 4);
    }
    // With each group already known to be in zone 5 or 6, two in zone 5 means the other two are in
    // zone 6, an even split for every seed.
    EXPECT_EQ(in_five, 2) << "seed " << seed;
  }
}

TEST(ZoneDeployment, LeavesOtherGroupsAtHome) {
  auto g = zone_game(1);
  add_group(*g, {80, 43});  // led by an aircraft
  add_group(*g, {63});      // outside the classes
  Group& gone = add_group(*g, {43});
  // Zone 5 is the only one open to deployment here, so a group that was wrongly moved again would
  // show up as 5 instead of 6.
  gone.ZONA_GRUPE = 6;  // already in a sea zone
  SetupResult result;
  deploy_groups_in_zones(*g, result);
  EXPECT_EQ(g->s.groups[1].ZONA_GRUPE, 2);
  EXPECT_EQ(g->s.groups[2].ZONA_GRUPE, 2);
  EXPECT_EQ(g->s.groups[3].ZONA_GRUPE, 6);
  g->s.scenario.deployment_class1 = 0;
  // Back at home and led by type 43, this group would qualify under class 210, so only the zero
  // classes can keep it there.
  g->s.groups[3].ZONA_GRUPE = 2;
  deploy_groups_in_zones(*g, result);
  EXPECT_EQ(g->s.groups[3].ZONA_GRUPE, 2) << "both classes 0: no deployment";
}

TEST(ZoneDeployment, EndsWhenNothingCanQualify) {
  // Zone 5 all land: its ships find no square. Zones 5 and 6 of harbour size:
  // no zone to choose.
  auto full = zone_game(1);
  for (int x = 1; x <= 25; ++x) {
    for (int y = 1; y <= 25; ++y) set_cell(full->s, x, y, encode_terrain(testing::kLandTile));
  }
  add_group(*full, {43, 56});
  SetupResult result;
  deploy_groups_in_zones(*full, result);
  // One group yields two issues, one for each of its ships.
  EXPECT_EQ(result.issues.size(), 2u);
  EXPECT_GE(unit(full->s, 60201).X, 28) << "the ship stays in its home zone";

  auto harbours = zone_game(2);
  harbours->s.zones[5].size = harbours->s.zones[6].size = 6;
  add_group(*harbours, {43});
  SetupResult none;
  deploy_groups_in_zones(*harbours, none);
  // This must stop the test on failure, since the next line reads the first issue.
  ASSERT_EQ(none.issues.size(), 1u);
  EXPECT_NE(none.issues[0].what.find("no sea zone"), std::string::npos);
  EXPECT_EQ(harbours->s.groups[1].ZONA_GRUPE, 2);
}

// A computer port in harbour zone 7, at (5, 28) with land east of it.
void add_harbour_port(GameState& s, int port_class) {
  Port& p = s.ports[++s.port_count];
  p.column = 5, p.row = 28, p.holder = p.first_holder = 2, p.zone = 7;
  p.port_class = static_cast<std::uint8_t>(port_class);
  // Port and zone refer to each other, and the port count has already been raised, so it is the
  // new port's number.
  s.zones[7].LUKA_ZONE = static_cast<std::uint8_t>(s.port_count);
  for (int y = 26; y <= 30; ++y) set_cell(s, 6, y, encode_terrain(testing::kLandTile));
}

TEST(PortGarrisons, SendAGroupWithThreeShipsToFixedSquares) {
  auto g = zone_game(3);
  g->s.scenario.garrison_flag = 1;
  add_harbour_port(g->s, 2);
  add_group(*g, {3, 43});   // carries a transport
  add_group(*g, {13, 43});  // led by a submarine
  add_group(*g, {43, 43, 20, 43});
  SetupResult result;
  place_port_garrisons(*g, result);
  EXPECT_TRUE(result.issues.empty());
  const Group& garrison = g->s.groups[3];
  EXPECT_EQ(garrison.ZONA_GRUPE, 7);
  const auto at = [&](int id) { return Square{unit(g->s, id).X, unit(g->s, id).Y}; };
  // Measured from the zone's corner (3, 25), the three squares lie at offsets (1, 1), (4, 1) and
  // (1, 4), all clear of the land in column 6.
  EXPECT_EQ(at(60205), (Square{4, 26}));
  EXPECT_EQ(at(60206), (Square{7, 26})) << "(7, 26) first tried, not land";
  EXPECT_EQ(at(60207), (Square{4, 29}));
  EXPECT_EQ(unit(g->s, 60207).STANJE, STANJE_IN_ZONE);
  EXPECT_GE(at(60208).column, 28) << "the fourth ship stays in the home zone";
  EXPECT_EQ(g->s.groups[1].ZONA_GRUPE, 2);
}

TEST(PortGarrisons, StepPastLandAndHoldConqueredPortsInPortMissions) {
  auto g = zone_game(3);
  g->s.victory[1].mission_type = MISSION_CONQUER_PORTS;
  add_harbour_port(g->s, 1);
  // Column 6 is land too, from the port's setup, so the search passes (7, 26) and (6, 26) before
  // it finds water.
  set_cell(g->s, 7, 26, encode_terrain(testing::kLandTile));  // second square: steps left to (5, 26)
  add_group(*g, {43, 43});
  SetupResult result;
  place_port_garrisons(*g, result);
  EXPECT_EQ((Square{unit(g->s, 60202).X, unit(g->s, 60202).Y}), (Square{5, 26}));
  EXPECT_EQ(unit(g->s, 60201).STANJE, STANJE_TO_PORT);
}

TEST(PortGarrisons, SkipPortsThatFindNoGroup) {
  const struct {
    int mission, port_class, flag;
    std::size_t issues;
    int zone;
  } cases[] = {
      {MISSION_DEFEND_PORTS, 2, 1, 0, 2},  // port missions hold major ports only
      {MISSION_DESTROY_ALL, 1, 0, 0, 2},   // no garrisons asked for
      {MISSION_DESTROY_ALL, 1, 1, 1, 2},   // only a submarine group: none qualifies
  };
  for (const auto& c : cases) {
    auto g = zone_game(3);
    g->s.victory[1].mission_type = static_cast<std::uint8_t>(c.mission);
    g->s.scenario.garrison_flag = static_cast<std::uint8_t>(c.flag);
    add_harbour_port(g->s, c.port_class);
    // The issue count also picks the group. Where no issue is expected, a type 43 group stands
    // ready, so its staying home comes from the port being passed over and not from a lack of
    // candidates.
    add_group(*g, c.issues ? std::vector<int>{13} : std::vector<int>{43});
    SetupResult result;
    place_port_garrisons(*g, result);
    EXPECT_EQ(result.issues.size(), c.issues) << c.mission;
    EXPECT_EQ(g->s.groups[1].ZONA_GRUPE, c.zone) << c.mission;
  }
}

}  // namespace
}  // namespace thalvane
