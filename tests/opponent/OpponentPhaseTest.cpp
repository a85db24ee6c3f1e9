// The opponent phase on small hand-made seas: the phase's order, pursuit
// and attack squares, aircraft waypoints, reinforcements and port attacks,
// and the loops the phase bounds.
#include <map>

#include "opponent/Opponent.h"
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using ::testing::Contains;

class OpponentPhase : public RulesTest {
 public:
  OpponentPhase() {
    g.s.computer_nation = NATION_GERMANY;
    g.s.GVREME = 3;
    set_home_zone();
  }

  // The computer's home zone in the top right corner, placing toward lower X.
  void set_home_zone() {
    Zone& home = g.s.zones[2];
    home.nation = NATION_GERMANY;
    home.size = 4;
    home.X0 = 14;
    home.Y0 = 14;
  }

  // Counts every order carried out, by unit.
  void count_orders() {
    g.order_done = [this](std::uint16_t id) { ++orders[id]; };
  }

  // Fills the group table with groups that each have a living member.
  void fill_group_table() {
    g.s.group_count = kMaxGroups;
    for (int k = 1; k <= kMaxGroups; ++k) g.s.groups[k].BrBRODOVA_U_GR = 1;
  }

  void advance_clock(int ms) { g.clock->wait(ms); }

  std::map<std::uint16_t, int> orders;
};

TEST_F(OpponentPhase, ASideWithNoUnitsOnlyCountsAndLogs) {
  g.s.group_count = 2;
  g.s.PARE_PC = 0;
  RunOpponentPhase(g);
  EXPECT_EQ(g.s.Br_PC_BROD, 0);
  EXPECT_EQ(g.s.groups[1].T, 1u);
  EXPECT_EQ(g.s.groups[2].T_U_ZONI, 1);
  EXPECT_EQ(g.s.opponent_busy, 0);
  EXPECT_THAT(view.calls(), Contains("log --------------------------End of 3. turn"));
}

TEST_F(OpponentPhase, ThePointsChooseTheReinforcementRow) {
  const struct {
    int points, chance, first_type;
  } rows[] = {{0, 0, 0},    {19, 0, 0},    {20, 40, 20},  {44, 40, 20},  {45, 60, 43},
              {59, 60, 43}, {60, 100, 50}, {255, 100, 50}, {256, 0, 0}, {4000, 0, 0}};
  for (const auto& row : rows) {
    const ReinforcementRow r = reinforcement_row(row.points);
    EXPECT_EQ(r.chance, row.chance) << row.points;
    EXPECT_EQ(r.types.empty() ? 0 : r.types[0], row.first_type) << row.points;
  }
}

TEST_F(OpponentPhase, AReinforcementFormsAGroupInTheHomeZone) {
  g.s.PARE_PC = 255;  // row 3: always bought
  g.s.group_count = 1;
  g.s.groups[1].BrBRODOVA_U_GR = 1;
  BuyReinforcement(g);
  ASSERT_EQ(g.s.Br_PC_BROD, 1);
  const UnitRecord& ship = u(COMPUTER_BASE + 1);
  EXPECT_TRUE(ship.exists);
  EXPECT_EQ(g.s.PARE_PC, 255 - g.types.type(ship.TIP).price);
  EXPECT_EQ(g.s.group_count, 2);
  EXPECT_EQ(ship.GRUPA, 2);
  EXPECT_EQ(g.s.groups[2].BRODOVI[0], COMPUTER_BASE + 1);
  EXPECT_EQ(g.s.groups[2].ZONA_GRUPE, 2);
  EXPECT_GE(ship.X, 14);
  EXPECT_GE(ship.Y, 14);
}

// Nothing is bought from 256 points on, nor when the ship has nowhere to go
// or costs more than the points held; the points and tables stay.
TEST_F(OpponentPhase, ReinforcementsThatCannotBeMadeAreSkipped) {
  const struct {
    const char* why;
    int points;
    bool full_groups, full_slots, no_home;
  } cases[] = {
      {"256 points", 256, false, false, false},    {"60000 points", 60000, false, false, false},
      {"group table full", 255, true, false, false}, {"computer slots full", 255, false, true, false},
      {"no room at home", 255, false, false, true},
  };
  for (const auto& c : cases) {
    reset();
    g.s.computer_nation = NATION_GERMANY;
    set_home_zone();
    if (c.no_home)
      for (int x = 14; x <= 20; ++x)
        for (int y = 14; y <= 20; ++y) land(x, y);
    if (c.full_groups) fill_group_table();
    if (c.full_slots) {
      for (int k = 1; k <= kMaxSlots; ++k) u(COMPUTER_BASE + k).exists = 1;
      g.s.Br_PC_BROD = kMaxSlots;
    }
    g.s.PARE_PC = static_cast<std::uint16_t>(c.points);
    const GameState before = g.s;
    for (int k = 0; k < 20; ++k, advance_clock(37)) BuyReinforcement(g);
    EXPECT_EQ(g.s.PARE_PC, c.points) << c.why;
    EXPECT_EQ(g.s.Br_PC_BROD, before.Br_PC_BROD) << c.why;
    EXPECT_EQ(g.s.group_count, before.group_count) << c.why;
    EXPECT_TRUE(g.s.grid == before.grid) << c.why;
    for (int k = 1; k <= kMaxSlots; ++k) u(COMPUTER_BASE + k).exists = 0;
  }
}

// With 60 points only the heavy submarine (60) is affordable: the dearer
// ships of the row are drawn but not bought, and the points never wrap.
TEST_F(OpponentPhase, ADearerShipThanThePointsIsNotBought) {
  int bought = 0, refused = 0;
  for (int k = 0; k < 40; ++k, advance_clock(53)) {
    reset();
    g.s.computer_nation = NATION_GERMANY;
    set_home_zone();
    g.clock->wait(k * 11);
    g.s.PARE_PC = 60;
    BuyReinforcement(g);
    if (g.s.Br_PC_BROD == 1) {
      ++bought;
      EXPECT_EQ(u(COMPUTER_BASE + 1).TIP, 16);
      EXPECT_EQ(g.s.PARE_PC, 0);
    } else {
      ++refused;
      EXPECT_EQ(g.s.PARE_PC, 60);
    }
  }
  EXPECT_GT(bought, 0);
  EXPECT_GT(refused, 0);
}

TEST_F(OpponentPhase, AttackClassesByType) {
  const std::pair<int, int> classes[] = {{20, 1}, {23, 1}, {26, 1}, {30, 1}, {10, 2}, {19, 2}, {43, 2},
                                         {80, 2}, {83, 2}, {50, 3}, {86, 3}, {89, 3}, {63, 4}, {73, 5},
                                         {3, 0},  {84, 0}, {85, 0}, {93, 0}, {103, 0}, {0, 0}, {21, 0}};
  for (const auto& [type, rings] : classes) EXPECT_EQ(attack_class(type), rings) << type;
}

TEST_F(OpponentPhase, InReachCountsSpeedAndRangeAgainstTheRoundedDistance) {
  const struct {
    int type, dx, dy;
    bool reach;
  } cases[] = {
      {DE, 0, 0, false},  // speed 3 + range 1: d from 1 to 3
      {DE, 1, 0, true},  {DE, 3, 0, true},  {DE, 2, 2, true},  // 2.83 rounds to 3
      {DE, 4, 0, false}, {DE, 3, 2, false},                   // 3.61 rounds to 4
      {CO, 2, 0, false}, {CO, 1, 1, true},                    // speed 2 + range 0
  };
  for (const auto& c : cases) {
    reset();
    const auto target = add_player(1, TR, 10, 10);
    const auto hunter = add_computer(1, c.type, 10 + c.dx, 10 + c.dy);
    EXPECT_EQ(in_reach(u(hunter), u(target)), c.reach) << c.type << " at " << c.dx << "," << c.dy;
  }
}

TEST_F(OpponentPhase, TheAttackSquareIsTheFirstFreeSeaSquareOfTheRingsWithinSpeed) {
  const auto target = add_player(1, TR, 10, 10);
  const auto destroyer = add_computer(1, DE, 13, 10);
  // Ring 1 in table order: (10, 9) lies beyond the destroyer's speed 3.
  EXPECT_EQ(attack_square(g, destroyer, target), (Square{11, 10}));
  land(11, 10);
  land(10, 9);
  add_player(2, TR, 11, 11);
  EXPECT_EQ(attack_square(g, destroyer, target), (Square{11, 9}));  // ring 2
  // An aircraft may strike from land.
  const auto fighter = add_computer(2, FT, 12, 10);
  EXPECT_EQ(attack_square(g, fighter, target), (Square{10, 9}));
  // A destroyer searches two rings only; a transport has no attack class.
  const auto far = add_computer(3, DE, 10, 15);
  EXPECT_FALSE(attack_square(g, far, target).has_value());
  const auto transport = add_computer(4, TR, 12, 12);
  EXPECT_FALSE(attack_square(g, transport, target).has_value());
}

TEST_F(OpponentPhase, ATargetSunkByAnAircraftIsNotPursuedByShips) {
  const auto target = add_player(1, TR, 10, 10);
  u(target).oklop = 1;
  const auto fighter = add_computer(1, FT, 13, 10);
  const auto destroyer = add_computer(2, DE, 12, 12);
  count_orders();
  PursueTarget(g, target);
  EXPECT_FALSE(u(target).exists);
  EXPECT_EQ(orders[fighter], 1);
  EXPECT_EQ(orders[destroyer], 0);
  EXPECT_FALSE(u(destroyer).acted);
}

TEST_F(OpponentPhase, EveryUnitActsOnceAndPursuersAreSkippedByTheMainLoop) {
  const auto target = add_player(1, BB, 10, 10);
  land(9, 9);
  const auto gun = add_computer(1, PA, 9, 9);
  const auto patrol = add_computer(2, DE, 13, 10);
  u(patrol).STANJE = STANJE_TO_RAIL;  // heading for its rail far away
  u(patrol).X3 = 19;
  u(patrol).Y3 = 19;
  const auto far = add_computer(3, DE, 2, 19);
  u(far).STANJE = STANJE_HOLDING;
  count_orders();
  RunOpponentPhase(g);
  EXPECT_EQ(orders[gun], 1);
  EXPECT_EQ(orders[patrol], 1);
  EXPECT_EQ(orders[far], 1);
  // The gun fired and put the target on the list; the destroyer went for it
  // instead of its rail.
  EXPECT_LE(std::abs(u(patrol).X - u(target).X), 2);
  EXPECT_LE(std::abs(u(patrol).Y - u(target).Y), 2);
  EXPECT_EQ(u(patrol).PALJBA, g.types.type(DE).shots_per_turn);
}

TEST_F(OpponentPhase, ATargetAboveTheListsCountIsStillPursued) {
  const auto target = add_player(1, TR, 10, 10);
  const auto destroyer = add_computer(1, DE, 13, 10);
  g.s.AGONIC.ids[2] = target;  // slot 1 freed by a sinking, the count lowered
  g.s.AGONIC.count = 1;
  PursueListedTargets(g);
  EXPECT_TRUE(u(destroyer).acted);
}

// A waypoint is redrawn until it lies on the map and on sea; an aircraft
// with no such point at all keeps its goal after a bounded number of draws.
TEST_F(OpponentPhase, AircraftWaypointsStayOnTheMapAndOffLand) {
  for (int r = 1; r <= 20; ++r) land(3, r), land(r, 3);
  const auto fighter = add_computer(1, FT, 1, 1);  // speed 7 in the corner
  for (int k = 0; k < 200; ++k, advance_clock(7)) {
    ASSERT_TRUE(ChooseAircraftWaypoint(g, fighter));
    EXPECT_TRUE(on_map(g.s, u(fighter).X3, u(fighter).Y3));
    EXPECT_FALSE(terrain_of(g.s, u(fighter).X3, u(fighter).Y3).land);
  }
  for (int c = 1; c <= 20; ++c)
    for (int r = 1; r <= 20; ++r)
      if (c > 1 || r > 1) land(c, r);
  u(fighter).X3 = 5;
  u(fighter).Y3 = 6;
  EXPECT_FALSE(ChooseAircraftWaypoint(g, fighter));
  EXPECT_EQ(u(fighter).X3, 5);
  EXPECT_EQ(u(fighter).Y3, 6);
}

class PortAttack : public OpponentPhase {
 public:
  // Zone 5 (no port) links to the harbour zones 6 and 7, whose major ports
  // the player holds; groups 1 and 2 patrol zone 5.
  PortAttack() {
    g.s.NO_ZONA = 3;
    Zone& open = set_zone(5, 12, 1, 1);
    open.links = {6, 7, 0, 0, 0};
    set_zone(6, 6, 13, 1).LUKA_ZONE = static_cast<std::uint8_t>(add_port(15, 3, 1, true, 6));
    set_zone(7, 6, 13, 13).LUKA_ZONE = static_cast<std::uint8_t>(add_port(15, 15, 1, true, 7));
    g.s.scenario.port_attack_interval = 3;
    for (int k = 1; k <= 2; ++k) {
      const auto id = add_computer(k, DE, 5 + 2 * k, 6);
      u(id).GRUPA = static_cast<std::uint8_t>(k);
      u(id).STANJE = STANJE_ON_RAIL;
      Group& group = g.s.groups[k];
      group.GRUPA_BR = static_cast<std::uint8_t>(k);
      group.ZONA_GRUPE = 5;
      group.BrBRODOVA_U_GR = 1;
      group.BRODOVI[0] = id;
    }
    g.s.group_count = 2;
  }
  Zone& set_zone(int z, int size, int X0, int Y0) {
    Zone& zone = g.s.zones[z];
    zone.size = static_cast<std::uint8_t>(size);
    zone.X0 = static_cast<std::uint8_t>(X0);
    zone.Y0 = static_cast<std::uint8_t>(Y0);
    return zone;
  }
};

TEST_F(PortAttack, TwoDispatchesGoToTwoPorts) {
  DispatchPortAttack(g);
  DispatchPortAttack(g);
  const int a = g.s.groups[1].ZONA_GRUPE, b = g.s.groups[2].ZONA_GRUPE;
  EXPECT_NE(a, b);
  EXPECT_TRUE((a == 6 && b == 7) || (a == 7 && b == 6));
  EXPECT_EQ(u(COMPUTER_BASE + 1).STANJE, STANJE_TO_ZONE);
  EXPECT_EQ(g.s.groups[1].previous_zone, 5);
}

TEST_F(PortAttack, NothingIsSentOffTheIntervalOrWithoutANearGroup) {
  const struct {
    const char* why;
    int turn, interval;
    bool far_groups;
  } cases[] = {{"turn 4 of interval 3", 4, 3, false},
               {"no interval", 3, 0, false},
               {"turn 0", 0, 3, false},
               {"every group too far or unlinked", 3, 3, true}};
  for (const auto& c : cases) {
    g.s.GVREME = static_cast<std::uint16_t>(c.turn);
    g.s.scenario.port_attack_interval = static_cast<std::uint8_t>(c.interval);
    if (c.far_groups) g.s.zones[5].links = {8, 0, 0, 0, 0};
    DispatchPortAttack(g);  // ends although every candidate is tried in vain
    EXPECT_EQ(g.s.groups[1].ZONA_GRUPE, 5) << c.why;
    EXPECT_EQ(g.s.groups[2].ZONA_GRUPE, 5) << c.why;
  }
}

// A sunk member keeps its slot but stands nowhere: the group's position is
// that of its last member in play.
TEST_F(PortAttack, TheNearestGroupIsMeasuredFromAMemberInPlay) {
  EXPECT_EQ(nearest_group_for_zone(g.s, 6), 2);  // (9, 6) is 6 from (13, 1), (7, 6) is 8
  const auto sunk = add_computer(3, DE, 1, 1);
  u(sunk).GRUPA = 2;
  g.s.groups[2].BRODOVI[1] = sunk;
  ++g.s.groups[2].BrBRODOVA_U_GR;
  destroy_unit(g, sunk);
  EXPECT_EQ(nearest_group_for_zone(g.s, 6), 2);
}

TEST_F(OpponentPhase, GroupsRebuiltByALoadGoBackToTheirSeaZones) {
  const auto ship = add_computer(1, DE, 5, 5);
  u(ship).GRUPA = 1;
  u(ship).ZONA = 6;
  u(ship).STANJE = STANJE_ON_RAIL;
  const auto at_home = add_computer(2, DE, 15, 15);
  u(at_home).GRUPA = 2;
  RegisterGroupMembers(g.s);
  g.s.group_count = 2;
  ResumeLoadedGroups(g.s);
  EXPECT_EQ(g.s.groups[1].ZONA_GRUPE, 6);
  EXPECT_EQ(u(ship).STANJE, STANJE_IN_ZONE);
  EXPECT_EQ(g.s.groups[2].ZONA_GRUPE, 2);
  EXPECT_EQ(u(at_home).STANJE, STANJE_NONE);
}

}  // namespace
}  // namespace thalvane::testing
