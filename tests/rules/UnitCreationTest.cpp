// Creating units: records from types, home-zone squares, the grid writes.
#include <gtest/gtest.h>

#include "rules/UnitCreation.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::open_sea;
using testing::set_zone;

// A 30 x 20 sea with the player's home zone (nation 1, direction 0) at
// (2, 2) and the computer's (nation 2, direction 4) at (20, 2).
std::unique_ptr<Game> home_game() {
  // Each nation has one zone. Britain's and Japan's lie ten rows below those of the two players
  // and serve the tests of the fallback. The game type is set because units get names only in
  // certain types of game.
  auto g = data_game();
  g->s.TIP_IGRE = GAME_SINGLE_MISSION;
  g->s.player_nation = NATION_USA;
  g->s.computer_nation = NATION_GERMANY;
  open_sea(g->s, 30, 20);
  set_zone(g->s, 1, 0, 2, 2, NATION_USA);
  set_zone(g->s, 2, 4, 20, 2, NATION_GERMANY);
  set_zone(g->s, 3, 0, 2, 12, NATION_BRITAIN);
  set_zone(g->s, 4, 4, 20, 12, NATION_JAPAN);
  return g;
}

// The column is checked first because 0 means off the map, and there is no such cell to read.
// ASSERT_GT leaves only this helper, so the calling test goes on.
void expect_on_cell(const GameState& s, int id) {
  const UnitRecord& u = unit(s, id);
  ASSERT_GT(u.X, 0) << id;
  EXPECT_EQ(cell(s, u.X, u.Y), id) << id;
}

// Ids from 60001 belong to the player and start visible, ids from 60201 to the computer and start
// hidden. Type 80 is an aircraft: its record is filled but it gets no square, so X stays 0.
TEST(CreateUnit, FillsTheRecordFromTheType) {
  auto g = home_game();
  const struct {
    int id, type, group, vid;
    bool on_map;
  } cases[] = {{60001, 43, 2, 1, true}, {60201, 56, 5, 0, true}, {60002, 80, 1, 1, false}, {60202, 13, 0, 0, true}};
  for (const auto& c : cases) {
    EXPECT_TRUE(CreateUnit(*g, c.id, c.type, c.group)) << c.id;
    const UnitRecord& u = unit(g->s, c.id);
    const TypeRecord& t = g->types.type(c.type);
    EXPECT_EQ(u.exists, 1);
    EXPECT_EQ(u.TIP, c.type);
    EXPECT_EQ(u.speed, t.speed);
    EXPECT_EQ(u.oklop, t.full_armour);
    EXPECT_EQ(u.PALJBA, t.shots_per_turn);
    EXPECT_EQ(u.range_pattern, t.range_pattern);
    EXPECT_EQ(u.class_flag, t.class_flag);
    EXPECT_EQ(u.BMP, t.picture_row);
    EXPECT_EQ(u.GRUPA, c.group);
    EXPECT_EQ(u.VID, c.vid) << c.id;
    EXPECT_EQ(u.X > 0, c.on_map) << c.id;
    EXPECT_FALSE(u.IME.empty()) << c.id;
  }
  // All four units are created in the same game, yet only the prices of the two computer units are
  // added up. The player's types 43 and 80 leave the fleet value alone.
  EXPECT_EQ(g->s.computer_fleet_value, g->types.type(56).price + g->types.type(13).price);
}

// The slot is prepared before the call, so CreateUnit must fill in the type's values without
// wiping the whole record.
TEST(CreateUnit, KeepsTheOpponentFieldsAndAPositionOfTheSlot) {
  auto g = home_game();
  UnitRecord& u = unit(g->s, 60203);
  u.STANJE = STANJE_IN_ZONE, u.ZONA = 6, u.SEKTOR = 3, u.SINA = 2, u.turnarounds = 4;
  // A column above 0 counts as a position already given. CreateUnit then skips the home zone and
  // does not write the grid either, which is why the cell at (15, 9) still reads 0.
  u.X = 15, u.Y = 9;
  CreateUnit(*g, 60203, 43, 1);
  EXPECT_EQ(u.STANJE, STANJE_IN_ZONE);
  EXPECT_EQ(u.ZONA, 6);
  EXPECT_EQ(u.SEKTOR, 3);
  EXPECT_EQ(u.SINA, 2);
  EXPECT_EQ(u.turnarounds, 4);
  EXPECT_EQ(u.X, 15);
  EXPECT_EQ(cell(g->s, 15, 9), 0) << "a unit with a position is not moved";
}

TEST(CreateUnit, NamesUnitsOnlyInGamesOfTypesOneToThree) {
  auto g = home_game();
  g->s.TIP_IGRE = 0;
  CreateUnit(*g, 60001, 43, 0);
  EXPECT_TRUE(unit(g->s, 60001).IME.empty());
}

// Zones 2 to 4 belong to nation 2, so the answer is 4, the last match and not the first. Zones are
// numbered from 1, which leaves 0 free to mean that the nation has none.
TEST(HomeZones, TheHighestNumberedZoneOfTheNationWins) {
  GameState s;
  for (int z = 1; z <= 4; ++z) s.zones[z].nation = 2;
  s.zones[1].nation = 3;
  EXPECT_EQ(home_zone_of(s, 2), 4);
  EXPECT_EQ(home_zone_of(s, 3), 1);
  EXPECT_EQ(home_zone_of(s, 4), 0);
}

// A zone is six rows deep, so twelve single-square units fill the first pair of columns and the
// thirteenth opens the next pair. For the player that is (4, 2) after columns 2 and 3; for the
// computer it is (22, 2) after columns 24 and 25.
TEST(PlaceInHomeZone, WalksColumnsAndRowsByDirection) {
  auto g = home_game();
  // Each row of a column takes a unit at x, then one at x + 1; direction 0
  // walks the columns X0, X0 + 2, X0 + 4, direction 4 the other way round.
  const struct {
    int id;
    Square first, second, third, thirteenth;
  } cases[] = {{60001, {2, 2}, {3, 2}, {2, 3}, {4, 2}}, {60201, {24, 2}, {25, 2}, {24, 3}, {22, 2}}};
  const auto at = [&](int id) { return Square{unit(g->s, id).X, unit(g->s, id).Y}; };
  for (const auto& c : cases) {
    for (int k = 0; k < 13; ++k) ASSERT_TRUE(CreateUnit(*g, c.id + k, 43, 0));
    EXPECT_EQ(at(c.id), c.first) << c.id;
    EXPECT_EQ(at(c.id + 1), c.second) << c.id;
    EXPECT_EQ(at(c.id + 2), c.third) << c.id;
    EXPECT_EQ(at(c.id + 12), c.thirteenth) << c.id;
    // A new unit takes the direction of its zone as its heading.
    EXPECT_EQ(unit(g->s, c.id).heading, c.id == 60001 ? 0 : 4);
  }
}

// The second half has its own record at the ship's id plus 100, with the same type and visibility
// and the next picture row. Each half writes its own id into its own cell.
TEST(PlaceInHomeZone, PutsTwoSquareShipsSideBySide) {
  auto g = home_game();
  // Direction 0: the ship on the higher column, its second half on the lower.
  const struct {
    int id;
    Square ship, second;
    int heading;
  } cases[] = {{60001, {3, 2}, {2, 2}, 0}, {60201, {24, 2}, {25, 2}, 4}};
  // Both ships fill the pair of squares that two single units would take first; the direction only
  // decides which half gets which square.
  for (const auto& c : cases) {
    ASSERT_TRUE(CreateUnit(*g, c.id, 63, 0));
    const UnitRecord& ship = unit(g->s, c.id);
    const UnitRecord& second = unit(g->s, c.id + 100);
    EXPECT_EQ((Square{ship.X, ship.Y}), c.ship) << c.id;
    EXPECT_EQ((Square{second.X, second.Y}), c.second) << c.id;
    EXPECT_EQ(ship.heading, c.heading);
    EXPECT_EQ(second.TIP, 63);
    EXPECT_EQ(second.BMP, ship.BMP + 1);
    EXPECT_EQ(second.VID, ship.VID);
    expect_on_cell(g->s, c.id);
    expect_on_cell(g->s, c.id + 100);
  }
}

// The first unit finds land at (2, 2) and steps right to (3, 2). For the second unit that square
// is taken as well and both squares of row 3 are land, so it goes down to (2, 4).
TEST(PlaceInHomeZone, StepsRightOrDownPastTakenSquares) {
  auto g = home_game();
  set_cell(g->s, 2, 2, encode_terrain(testing::kLandTile));
  set_cell(g->s, 3, 3, encode_terrain(testing::kLandTile));
  set_cell(g->s, 2, 3, encode_terrain(testing::kLandTile));
  CreateUnit(*g, 60001, 43, 0);
  CreateUnit(*g, 60002, 43, 0);
  EXPECT_EQ((Square{unit(g->s, 60001).X, unit(g->s, 60001).Y}), (Square{3, 2}));
  EXPECT_EQ((Square{unit(g->s, 60002).X, unit(g->s, 60002).Y}), (Square{2, 4})) << "(2,3) is land, (3,3) too";
}

// Placement makes up to three attempts: the nation's own zone, the partner's zone, then the
// partner's area moved 4 columns to the right. A later attempt is made only when the one before
// has no free square.
TEST(PlaceInHomeZone, FallsBackToThePartnerZoneThenItsShiftedArea) {
  auto g = home_game();
  // The player's zone is all land: attempt 2 uses Britain's zone at (2, 12).
  for (int x = 2; x <= 7; ++x) {
    for (int y = 2; y <= 7; ++y) set_cell(g->s, x, y, encode_terrain(testing::kLandTile));
  }
  ASSERT_TRUE(CreateUnit(*g, 60001, 43, 0));
  EXPECT_EQ((Square{unit(g->s, 60001).X, unit(g->s, 60001).Y}), (Square{2, 12}));
  // Britain's area full of land too: attempt 3 starts 4 columns further.
  for (int x = 2; x <= 7; ++x) {
    for (int y = 12; y <= 17; ++y) set_cell(g->s, x, y, encode_terrain(testing::kLandTile));
  }
  ASSERT_TRUE(CreateUnit(*g, 60002, 43, 0));
  // The shifted area starts at column 2 + 4 = 6, but columns 6 and 7 were just filled with land.
  // The next pair begins at column 8, where the first row is free.
  EXPECT_EQ((Square{unit(g->s, 60002).X, unit(g->s, 60002).Y}), (Square{8, 12}));
}

// Failure is reported by the return value, and the unit stays off the map with X at 0, so callers
// have to look at the result.
TEST(PlaceInHomeZone, GivesUpWhenNoAttemptHasRoom) {
  auto g = home_game();
  for (int x = 1; x <= 30; ++x) {
    for (int y = 1; y <= 20; ++y) set_cell(g->s, x, y, encode_terrain(testing::kLandTile));
  }
  EXPECT_FALSE(CreateUnit(*g, 60001, 43, 0));
  EXPECT_EQ(unit(g->s, 60001).X, 0);
  // A nation without a home zone, or a direction other than 0 and 4, has no rule.
  auto h = home_game();
  h->s.zones[2].size = 2;
  // Giving zone 4 to nation 1 leaves Japan without a zone.
  h->s.zones[4].nation = 1;
  EXPECT_FALSE(CreateUnit(*h, 60201, 43, 0));
}

// The code found in the cell is kept in POZADINA before the unit's id replaces it; otherwise the
// terrain under the unit would be lost. A target column left over from an earlier order is
// cleared.
TEST(PlaceUnitAt, WritesTheSquareAndRefusesOffTheMap) {
  auto g = home_game();
  // 1234 only has to be a recognisable value that is not a unit id, so that it can be found again
  // in POZADINA.
  set_cell(g->s, 5, 9, 1234);
  unit(g->s, 60201).X2 = 7;
  EXPECT_TRUE(PlaceUnitAt(g->s, 60201, 5, 9, 3));
  const UnitRecord& u = unit(g->s, 60201);
  EXPECT_EQ(u.POZADINA, 1234);
  EXPECT_EQ(u.heading, 3);
  EXPECT_EQ(u.X2, 0);
  EXPECT_EQ(u.VID, 0);
  EXPECT_EQ(cell(g->s, 5, 9), 60201);
  // Squares count from 1 on a map of 30 by 20, so column 31 lies past the right edge and row 0
  // above the top. A refused call must leave the record without a position.
  EXPECT_FALSE(PlaceUnitAt(g->s, 60202, 31, 9, 0));
  EXPECT_FALSE(PlaceUnitAt(g->s, 60202, 5, 0, 0));
  EXPECT_EQ(unit(g->s, 60202).X, 0);
}

}  // namespace
}  // namespace thalvane
