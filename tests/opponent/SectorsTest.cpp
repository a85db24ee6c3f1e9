// Sectors and rails of the sea zones, sector assignment and patrols.
#include <gtest/gtest.h>

#include "opponent/Sectors.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::draw_sea;
using testing::open_sea;
using testing::set_zone;

// A game of a 40 x 40 sea with one sea zone 5 of the given size at (3, 3).
std::unique_ptr<Game> one_zone_game(int size, int port = 0) {
  // The sea is far larger than the zone, so land appears just where a test puts it. A port other
  // than 0 leaves out the diagonal sectors, which keeps the sector count small: size 6 gives two
  // sectors instead of eight.
  auto g = data_game();
  open_sea(g->s, 40, 40);
  g->s.NO_ZONA = 1;
  set_zone(g->s, 5, size, 3, 3).LUKA_ZONE = static_cast<std::uint8_t>(port);
  return g;
}

// Group 1 of the given member types, all standing at (x, y) in zone z.
Group& make_group(GameState& s, const std::vector<int>& types, int z, int x = 5, int y = 5) {
  // Fills both sides of the membership: the units name group 1, and the group lists their ids from
  // slot 0. The ids start at COMPUTER_BASE + 1, written as 60201 in the tests. Sector, rail and
  // goal are not set here, so tests that skip AssignGroupSector set what they need themselves.
  s.group_count = std::max<std::uint8_t>(s.group_count, 1);
  Group& group = s.groups[1];
  group.GRUPA_BR = 1;
  group.ZONA_GRUPE = static_cast<std::uint8_t>(z);
  for (std::size_t k = 0; k < types.size(); ++k) {
    const int id = COMPUTER_BASE + 1 + static_cast<int>(k);
    UnitRecord& u = unit(s, id);
    u.exists = 1, u.TIP = static_cast<std::uint8_t>(types[k]), u.GRUPA = 1;
    u.X = static_cast<std::uint8_t>(x), u.Y = static_cast<std::uint8_t>(y);
    group.BRODOVI[k] = static_cast<std::uint16_t>(id);
  }
  group.BrBRODOVA_U_GR = static_cast<std::uint8_t>(types.size());
  return group;
}

TEST(BuildZoneSectors, CutsStraightAndDiagonalSectors) {
  // The count is size / 6 straight sectors in each direction, plus six diagonal ones when there is
  // no port. Size 12 without a port gives 2 + 2 + 6 = 10, size 18 with one gives 3 + 3 = 6, and
  // size 5 has room for diagonals only.
  const struct { int size, port, count; } cases[] = {{6, 0, 8}, {6, 2, 2}, {12, 0, 10}, {18, 1, 6}, {5, 0, 6}};
  for (const auto& c : cases) {
    auto g = one_zone_game(c.size, c.port);
    BuildZoneSectors(g->s);
    const Zone& zone = g->s.zones[5];
    EXPECT_EQ(zone.sector_count, c.count) << c.size << " " << c.port;
    const int n = c.size / 6;
    for (int k = 1; k <= zone.sector_count; ++k) {
      // The kinds come in a fixed order, 'H', then 'V', then 'K', starting at index 1. Later tests
      // rely on it when they pick sectors 1, 3 and 5 of a size-12 zone.
      const char expected = k <= n ? 'H' : k <= 2 * n ? 'V' : 'K';
      EXPECT_EQ(zone.sectors[k].SEKTOR_TIP, expected) << k;
      EXPECT_EQ(zone.sectors[k].holder, 0);
    }
  }
}

TEST(BuildZoneSectors, PlacesTheRailsOfStraightSectors) {
  auto g = one_zone_game(12);
  BuildZoneSectors(g->s);
  const Zone& zone = g->s.zones[5];
  // Rail positions of the first sector in a zone starting at 3, that is offsets 0, 3 and 5. The
  // next sector of the same kind lies 6 further on, so the second 'H' sector has its rails at 9,
  // 12 and 14.
  const int expected_fu[] = {3, 6, 8};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(zone.sectors[2].rails[r].FU, expected_fu[r] + 6) << "second 'H' sector, rail " << r;
    EXPECT_EQ(zone.sectors[3].rails[r].FU, expected_fu[r]) << "first 'V' sector, rail " << r;
  }
  const Rail& rail = zone.sectors[1].rails[0];
  EXPECT_EQ(rail.EKS0X, 3);
  // The last column of the zone is inclusive: 3 + 12 - 1 = 14.
  EXPECT_EQ(rail.EKS1X, 14);
  EXPECT_EQ(rail.EKS0Y, 3);
  EXPECT_EQ(rail.TIP_SH, 3);
  EXPECT_EQ(zone.sectors[1].VELICINA, 3);
}

TEST(BuildZoneSectors, ClassifiesRailsByTheirSeaSpan) {
  // A 20-square rail along row 3; land from the given column on.
  const struct { int land_from, tip_sh; } cases[] = {{0, 3}, {18, 3}, {17, 2}, {12, 2}, {11, 1}, {3, 1}};
  for (const auto& c : cases) {
    auto g = one_zone_game(20, 1);
    // Columns count from 1, so 0 can stand for a rail without land.
    if (c.land_from) {
      for (int x = c.land_from; x <= 22; ++x) set_cell(g->s, x, 3, encode_terrain(testing::kLandTile));
    }
    BuildZoneSectors(g->s);
    const Rail& rail = g->s.zones[5].sectors[1].rails[0];
    EXPECT_EQ(rail.TIP_SH, c.tip_sh) << "land from column " << c.land_from;
  }
}

TEST(BuildZoneSectors, ARailOverLandOnlyIsNeverUsable) {
  auto g = one_zone_game(6, 1);
  for (int x = 1; x <= 40; ++x) {
    // Covers the three rails of the first 'H' sector, whose rows are 3, 6 and 8.
    for (int y : {3, 6, 8}) set_cell(g->s, x, y, encode_terrain(testing::kLandTile));
  }
  BuildZoneSectors(g->s);
  const Sector& sector = g->s.zones[5].sectors[1];
  for (const Rail& rail : sector.rails) {
    EXPECT_EQ(rail.EKS0X, 0);
    EXPECT_EQ(rail.EKS0Y, 0);
    EXPECT_EQ(rail.EKS1X, 0);
    EXPECT_EQ(rail.TIP_SH, 1) << "span 1";
  }
  EXPECT_EQ(sector.VELICINA, 0);
  Group& group = make_group(g->s, {43}, 5);
  // Hides the 'V' sector, which still has sea, so that the assignment has nothing usable to
  // choose. The group then keeps sector 0 and its member is left holding.
  g->s.zones[5].sector_count = 1;  // only the land sector
  AssignGroupSector(*g, 1);
  EXPECT_EQ(group.SEKTOR_GRUPE, 0);
  EXPECT_EQ(unit(g->s, 60201).STANJE, STANJE_HOLDING);
}

TEST(BuildZoneSectors, PullsDiagonalEndsOffLandAtMostFiveSteps) {
  auto g = one_zone_game(12);
  set_cell(g->s, 3, 3, encode_terrain(testing::kLandTile));
  set_cell(g->s, 4, 4, encode_terrain(testing::kLandTile));
  // Turns the whole diagonal from (14, 14) back to (3, 3) into land, so neither end can reach sea
  // and both run into the limit of five steps.
  for (int k = 0; k < 12; ++k) set_cell(g->s, 14 - k, 14 - k, encode_terrain(testing::kLandTile));
  BuildZoneSectors(g->s);
  // Two 'H' and two 'V' sectors come first in a size-12 zone, so 5 is the first diagonal.
  const Sector& diagonal = g->s.zones[5].sectors[5];
  ASSERT_EQ(diagonal.SEKTOR_TIP, 'K');
  EXPECT_EQ(diagonal.VELICINA, 3);
  for (const Rail& rail : diagonal.rails) {
    EXPECT_EQ(rail.EKS0X, 8) << "five steps from (3, 3), still on land";
    EXPECT_EQ(rail.EKS0Y, 8);
    EXPECT_EQ(rail.EKS1X, 9) << "five steps from (14, 14)";
    // The ends are now on neighbouring squares, (8, 8) and (9, 9), yet the class is 3: a
    // diagonal's class does not shrink with its length as a straight rail's does.
    EXPECT_EQ(rail.TIP_SH, 3);
  }
  EXPECT_EQ(g->s.zones[5].sectors[6].VELICINA, 1);
}

TEST(AssignGroupSector, GivesRailsByMemberWeight) {
  const struct {
    std::vector<int> types;
    std::vector<int> rails;
  } cases[] = {
      {{43}, {1}}, {{43, 43}, {1, 2}}, {{56, 43}, {1, 3}}, {{43, 43, 43}, {1, 2, 3}}, {{43, 90, 90}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    auto g = one_zone_game(18);
    BuildZoneSectors(g->s);
    Group& group = make_group(g->s, c.types, 5);
    AssignGroupSector(*g, 1);
    // Sector 0 means no sector, so the test stops before using it as an index below.
    ASSERT_NE(group.SEKTOR_GRUPE, 0);
    EXPECT_EQ(g->s.zones[5].sectors[group.SEKTOR_GRUPE].holder, 1);
    for (std::size_t k = 0; k < c.types.size(); ++k) {
      EXPECT_EQ(unit(g->s, group.BRODOVI[k]).SINA, c.rails[k]) << c.types.size() << " members, slot " << k;
    }
  }
}

TEST(AssignGroupSector, FourMembersNeverGetASectorAndAReassignmentFreesTheOld) {
  // A size-18 zone without a port has twelve free sectors, so the refusal comes from the number of
  // members and not from a lack of room.
  auto g = one_zone_game(18);
  BuildZoneSectors(g->s);
  make_group(g->s, {43, 43, 43, 43}, 5);
  AssignGroupSector(*g, 1);
  EXPECT_EQ(g->s.groups[1].SEKTOR_GRUPE, 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(unit(g->s, 60201 + k).STANJE, STANJE_HOLDING);

  auto h = one_zone_game(6, 1);  // two sectors
  BuildZoneSectors(h->s);
  Group& group = make_group(h->s, {43}, 5);
  // The choice may fall on either sector, so the check holds for both: 3 - held is the other one.
  // Repeating it shows that the old holder is cleared on a move; otherwise both sectors would soon
  // carry the group's number.
  for (int k = 0; k < 10; ++k) {
    AssignGroupSector(*h, 1);
    const int held = group.SEKTOR_GRUPE;
    EXPECT_EQ(h->s.zones[5].sectors[held].holder, 1);
    EXPECT_EQ(h->s.zones[5].sectors[3 - held].holder, 0);
  }
}

TEST(SetRailGoals, SendsMembersToTheFarEnd) {
  auto g = one_zone_game(12, 1);
  BuildZoneSectors(g->s);
  Group& group = make_group(g->s, {43, 43}, 5, 4, 3);
  // Sector and rails are set by hand to make the goals predictable. The rail ends come from
  // BuildZoneSectors, which has to run before SetRailGoals.
  group.SEKTOR_GRUPE = 1;
  unit(g->s, 60201).SINA = 1;
  unit(g->s, 60202).SINA = 1;
  // Puts the second member one column from (14, 3), so its far end is (3, 3), opposite to the
  // first member's.
  unit(g->s, 60202).X = 13;
  unit(g->s, 60202).STANJE = STANJE_HOLDING;
  unit(g->s, 60201).turnarounds = 5;
  SetRailGoals(g->s, 1);
  const UnitRecord& a = unit(g->s, 60201);
  const UnitRecord& b = unit(g->s, 60202);
  EXPECT_EQ(a.X3, 14) << "from (4, 3) the far end is (14, 3)";
  EXPECT_EQ(b.X3, 3);
  EXPECT_EQ(a.STANJE, STANJE_TO_RAIL);
  EXPECT_EQ(b.STANJE, STANJE_HOLDING) << "a holding member keeps holding";
  EXPECT_EQ(a.SEKTOR, 1);
  EXPECT_EQ(a.turnarounds, 0);
}

TEST(CheckRailReached, UsesTheSectorKind) {
  const struct {
    int sector;  // 1 'H', 3 'V', 5 'K' in a zone of size 12
    int x, y, goal_x, goal_y, state;
  } cases[] = {
      {1, 4, 6, 14, 5, 2}, {1, 4, 7, 14, 5, 1},    {3, 5, 8, 6, 14, 2},
      {3, 8, 8, 6, 14, 1}, {5, 12, 12, 14, 14, 2}, {5, 11, 12, 14, 14, 1},
  };
  for (const auto& c : cases) {
    auto g = one_zone_game(12);
    BuildZoneSectors(g->s);
    make_group(g->s, {43}, 5, c.x, c.y);
    UnitRecord& u = unit(g->s, 60201);
    u.SEKTOR = static_cast<std::uint8_t>(c.sector), u.STANJE = STANJE_TO_RAIL;
    u.X3 = static_cast<std::uint8_t>(c.goal_x), u.Y3 = static_cast<std::uint8_t>(c.goal_y);
    CheckRailReached(g->s, 60201);
    EXPECT_EQ(u.STANJE, c.state) << "sector " << c.sector << " at " << c.x << "," << c.y;
  }
}

TEST(PatrolTurnaround, TurnsAtTheEnds) {
  // Sector 1 of a size-12 zone at (3, 3): rail 1 runs from (3, 3) to (14, 3).
  const struct {
    int port, x, y;
    int goal_x, turns;
  } cases[] = {
      {0, 5, 3, 14, 1}, {1, 5, 3, 0, 0}, {1, 4, 6, 14, 1}, {0, 12, 3, 3, 1}, {0, 9, 3, 0, 0}, {0, 5, 7, 0, 0},
  };
  for (const auto& c : cases) {
    auto g = one_zone_game(12, c.port);
    BuildZoneSectors(g->s);
    make_group(g->s, {43}, 5, c.x, c.y);
    UnitRecord& u = unit(g->s, 60201);
    u.SEKTOR = 1, u.SINA = 1;
    PatrolTurnaround(g->s, 60201);
    EXPECT_EQ(u.X3, c.goal_x) << c.port << " at " << c.x << "," << c.y;
    EXPECT_EQ(u.turnarounds, c.turns);
  }
}

TEST(PatrolTurnaround, AShortRailEndsAtItsFirstEnd) {
  auto g = one_zone_game(12, 1);
  draw_sea(g->s, std::vector<std::string>(40, std::string(40, '.')));
  // Land from column 6 past the zone's last column, 14, cuts the rail down to three squares.
  for (int x = 6; x <= 20; ++x) set_cell(g->s, x, 3, encode_terrain(testing::kLandTile));
  BuildZoneSectors(g->s);  // rail 1 of sector 1: (3, 3) to (5, 3)
  make_group(g->s, {43}, 5, 4, 3);
  UnitRecord& u = unit(g->s, 60201);
  u.SEKTOR = 1, u.SINA = 1;
  PatrolTurnaround(g->s, 60201);
  EXPECT_EQ(u.X3, 3);
  // The unit at (4, 3) is one column from both ends, so both turns are counted in a single call.
  // The goal set last is the one that stays, here the first end.
  EXPECT_EQ(u.turnarounds, 2);
}

}  // namespace
}  // namespace thalvane
