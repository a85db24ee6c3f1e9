// Zone changes of groups, transit and arrival.
#include <gtest/gtest.h>

#include "opponent/Groups.h"
#include "opponent/Sectors.h"
#include "opponent/Zones.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::open_sea;
using testing::set_zone;

// A 60 x 60 sea with home zones 1..4 and sea zones 5, 6, 7 of size 12 side
// by side, and zone 8, a harbour zone of size 6; group 1 of one destroyer in
// zone `z`.
std::unique_ptr<Game> zones_game(int z) {
  auto g = data_game();
  open_sea(g->s, 60, 60);
  for (int home = 1; home <= 4; ++home) set_zone(g->s, home, 0, 2, 10 * home, home);
  g->s.NO_ZONA = 4;
  for (int k = 0; k < 3; ++k) set_zone(g->s, 5 + k, 12, 10 + 14 * k, 10);
  set_zone(g->s, 8, 6, 10, 40).LUKA_ZONE = 1;
  g->s.port_count = 1;
  g->s.ports[1] = {12, 42, 1, 1, 8, 1, 1};
  BuildZoneSectors(g->s);
  g->s.group_count = 1;
  Group& group = g->s.groups[1];
  group.GRUPA_BR = 1, group.ZONA_GRUPE = static_cast<std::uint8_t>(z), group.BrBRODOVA_U_GR = 1;
  group.BRODOVI[0] = 60201;
  UnitRecord& u = unit(g->s, 60201);
  u.exists = 1, u.TIP = 43, u.GRUPA = 1, u.ZONA = static_cast<std::uint8_t>(z);
  return g;
}

void link(GameState& s, int z, std::array<std::uint8_t, 5> links) { s.zones[z].links = links; }

TEST(WantsZoneChange, AsksForAReasonAndAnOpenNeighbour) {
  const struct {
    int zone, turn, phases;
    std::array<std::uint8_t, 5> links;
    bool wants;
  } cases[] = {
      {2, 5, 0, {5, 0, 0, 0, 0}, true},    // home zone with an open link
      {2, 5, 0, {0, 0, 0, 0, 0}, false},   // no link
      {2, 5, 0, {8, 0, 0, 0, 0}, true},    // a harbour zone counts here; only the choice skips it
      {5, 5, 13, {6, 0, 0, 0, 0}, true},   // settled too long
      {5, 5, 12, {6, 0, 0, 0, 0}, false},  // not yet
      {8, 5, 99, {6, 0, 0, 0, 0}, false},  // a zone with a port keeps its group
  };
  for (const auto& c : cases) {
    auto g = zones_game(c.zone);
    link(g->s, c.zone, c.links);
    g->s.GVREME = static_cast<std::uint16_t>(c.turn);
    g->s.groups[1].T_U_ZONI = static_cast<std::uint8_t>(c.phases);
    EXPECT_EQ(WantsZoneChange(*g, 60201), c.wants) << c.zone << " " << c.phases;
  }
}

TEST(WantsZoneChange, TurnOneMovesGroupsByChance) {
  int moves = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    auto g = zones_game(5);
    g->clock = std::make_unique<platform::VirtualClock>(seed * 7919);
    link(g->s, 5, {6, 0, 0, 0, 0});
    g->s.GVREME = 1;
    moves += WantsZoneChange(*g, 60201) ? 1 : 0;
  }
  EXPECT_GT(moves, 60);
  EXPECT_LT(moves, 140);
}

TEST(ChooseNextZone, DrawsAmongTheLinksAndSkipsEmptySlots) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    auto g = zones_game(5);
    g->clock = std::make_unique<platform::VirtualClock>(seed * 104729);
    link(g->s, 5, {6, 0, 7, 0, 0});  // m = 2: the empty second slot may be drawn and is rejected
    g->s.groups[1].T_U_ZONI = 9;
    ChooseNextZone(*g, 60201);
    const Group& group = g->s.groups[1];
    EXPECT_EQ(group.ZONA_GRUPE, 6) << "slot 3 is never drawn with m = 2";
    EXPECT_EQ(group.previous_zone, 5);
    EXPECT_EQ(group.T_U_ZONI, 0);
  }
}

TEST(ChooseNextZone, StaysWhenNoNeighbourHasRoom) {
  auto g = zones_game(5);
  link(g->s, 5, {8, 6, 0, 0, 0});
  for (int k = 1; k <= g->s.zones[6].sector_count; ++k) g->s.zones[6].sectors[k].holder = 9;
  g->s.groups[1].T_U_ZONI = 20;
  ChooseNextZone(*g, 60201);
  EXPECT_EQ(g->s.groups[1].ZONA_GRUPE, 5);
  EXPECT_EQ(g->s.groups[1].previous_zone, 5);
  EXPECT_EQ(g->s.groups[1].T_U_ZONI, 0);
  // A link past the zone table is never taken.
  link(g->s, 5, {200, 0, 0, 0, 0});
  ChooseNextZone(*g, 60201);
  EXPECT_EQ(g->s.groups[1].ZONA_GRUPE, 5);
}

TEST(SendGroupToZone, StartsLivingMembersTowardTheCentre) {
  auto g = zones_game(6);
  Group& group = g->s.groups[1];
  group.BRODOVI[1] = 60202;
  unit(g->s, 60202).TIP = 43;  // sunk: exists 0
  unit(g->s, 60201).turnarounds = 3;
  SendGroupToZone(g->s, 1);
  const UnitRecord& u = unit(g->s, 60201);
  EXPECT_EQ(u.STANJE, STANJE_TO_ZONE);
  EXPECT_EQ(u.ZONA, 6);
  EXPECT_EQ(u.X3, 30);
  EXPECT_EQ(u.Y3, 16);
  EXPECT_EQ(u.turnarounds, 0);
  EXPECT_EQ(unit(g->s, 60202).STANJE, STANJE_NONE);
}

TEST(CheckZoneArrival, ArrivesNearTheCentre) {
  const struct {
    int zone, x, y, holder, state;
  } cases[] = {{6, 33, 19, 1, 11}, {6, 34, 19, 1, 10}, {8, 13, 43, 1, 12}, {8, 13, 43, 2, 11}};
  for (const auto& c : cases) {
    auto g = zones_game(c.zone);
    g->s.ports[1].holder = static_cast<std::uint8_t>(c.holder);
    UnitRecord& u = unit(g->s, 60201);
    SendGroupToZone(g->s, 1);
    u.X = static_cast<std::uint8_t>(c.x), u.Y = static_cast<std::uint8_t>(c.y);
    CheckZoneArrival(g->s, 60201);
    EXPECT_EQ(u.STANJE, c.state) << c.zone << " at " << c.x << "," << c.y;
  }
}

TEST(CheckZoneArrival, OnASingleOpenZoneEveryUnitHasArrived) {
  auto g = zones_game(5);
  g->s.zones[6].size = 6, g->s.zones[7].size = 6;
  UnitRecord& u = unit(g->s, 60201);
  u.STANJE = STANJE_TO_ZONE, u.X = 50, u.Y = 50;
  CheckZoneArrival(g->s, 60201);
  EXPECT_EQ(u.STANJE, STANJE_IN_ZONE);
  u.STANJE = STANJE_HOLDING;
  CheckZoneArrival(g->s, 60201);
  EXPECT_EQ(u.STANJE, STANJE_HOLDING);
}

// Group 1 of these has a sunk member and four in play, beside a gun and
// units of other groups or none.
GameState state_with_a_sunk_member() {
  GameState s;
  s.computer_nation = NATION_JAPAN;
  s.zones[4].nation = NATION_JAPAN;
  const struct {
    int type, group, exists;
  } units[] = {{43, 1, 1}, {43, 2, 1}, {56, 1, 1}, {103, 1, 1}, {43, 1, 0}, {43, 1, 1}, {43, 1, 1}, {43, 0, 1}};
  for (std::size_t k = 0; k < std::size(units); ++k) {
    UnitRecord& u = unit(s, COMPUTER_BASE + 1 + static_cast<int>(k));
    u.TIP = static_cast<std::uint8_t>(units[k].type);
    u.GRUPA = static_cast<std::uint8_t>(units[k].group);
    u.exists = static_cast<std::uint8_t>(units[k].exists);
  }
  s.Br_PC_BROD = static_cast<std::uint8_t>(std::size(units));
  return s;
}

TEST(RegisterGroupMembers, ListsMembersInTheComputersHomeZone) {
  GameState s = state_with_a_sunk_member();
  RegisterGroupMembers(s);
  const Group& one = s.groups[1];
  EXPECT_EQ(one.BRODOVI, (std::array<std::uint16_t, 4>{60201, 60203, 60205, 60206})) << "the gun is left out";
  EXPECT_EQ(one.BrBRODOVA_U_GR, 3) << "the sunk member keeps its slot, uncounted; 60207 finds the group full";
  EXPECT_EQ(one.ZONA_GRUPE, 4);
  EXPECT_EQ(one.previous_zone, 4);
  EXPECT_EQ(s.groups[2].BRODOVI[0], 60202);
  EXPECT_EQ(group_of_unit(s, 60208), nullptr);
}

// After a load a sunk ship takes no slot, so a group formed afresh for a
// reinforcement lists its ship in play.
TEST(RegisterGroupMembers, AfterALoadListsOnlyUnitsInPlay) {
  GameState s = state_with_a_sunk_member();
  RegisterLivingGroupMembers(s);
  EXPECT_EQ(s.groups[1].BRODOVI, (std::array<std::uint16_t, 4>{60201, 60203, 60206, 60207}));
  EXPECT_EQ(s.groups[1].BrBRODOVA_U_GR, 4);
  EXPECT_EQ(s.groups[1].ZONA_GRUPE, 4);
}

}  // namespace
}  // namespace thalvane
