// The placement rules of setup on hand-made seas: free land squares, port
// guns, aircraft bases, fixed placements.
#include <gtest/gtest.h>

#include <map>

#include "rules/UnitCreation.h"
#include "setup/AircraftBasing.h"
#include "setup/FreeSquare.h"
#include "setup/PortGuns.h"
#include "setup/ScenarioPlacements.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::draw_sea;

// A 12 x 12 sea; land '#' where the picture says.
std::unique_ptr<Game> sea_game(const std::vector<std::string>& rows, std::uint32_t seed = 3) {
  // The drawing sets the map size along with the cells, so the rows given must be equally long.
  auto g = data_game(seed);
  draw_sea(g->s, rows);
  return g;
}

// Ports count from 1: the count goes up first and entry 0 stays unused. The first port added is
// number 1, the number that ZONA refers to in the basing tests.
Port& add_port(GameState& s, int column, int row, int holder) {
  Port& p = s.ports[++s.port_count];
  p.column = static_cast<std::uint8_t>(column), p.row = static_cast<std::uint8_t>(row);
  p.holder = p.first_holder = static_cast<std::uint8_t>(holder);
  p.port_class = 1;
  return p;
}

// Leaves the unit off the map, as no square is set. The side's slot count rises to the id's last
// two digits (60003 gives 3, 60201 gives 1) and does not shrink when a lower id is added later.
void add_unit(GameState& s, int id, int type) {
  UnitRecord& u = unit(s, id);
  u.exists = 1;
  u.TIP = static_cast<std::uint8_t>(type);
  u.BMP = 4;
  std::uint8_t& slots = id > COMPUTER_BASE ? s.Br_PC_BROD : s.BrBROD;
  slots = std::max<std::uint8_t>(slots, static_cast<std::uint8_t>(id % 100));
}

// Eight land squares around a one-square lake at (6, 5): columns 5 to 7 of rows 4 and 6, and
// columns 5 and 7 of row 5, counted from 1.
const std::vector<std::string> kIsland = {
    "............", "............", "............", "....###.....", "....#.#.....", "....###.....",
    "............", "............", "............", "............", "............", "............",
};

using Counts = std::map<std::pair<int, int>, int>;

// Nothing is put on the squares drawn, so each draw chooses from the same set. Draws that find no
// square are left out of the counts.
Counts draw_free_squares(Game& g, int column, int row, int draws) {
  Counts seen;
  for (int k = 0; k < draws; ++k) {
    const auto square = free_square_near(g, column, row, 3);
    if (square) ++seen[{square->column, square->row}];
  }
  return seen;
}

TEST(FreeSquareNear, DrawsFreeLandOnly) {
  auto g = sea_game(kIsland);
  set_cell(g->s, 7, 4, 60201);  // a unit on one land square
  const Counts seen = draw_free_squares(*g, 6, 5, 2000);
  // Eight land squares less the one the unit stands on.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.count({7, 4}), 0u);
  for (const auto& [square, count] : seen) EXPECT_TRUE(decode_cell(g->s, square.first, square.second).land);
  // The nearest land column is 7, four columns from 11.
  EXPECT_FALSE(free_square_near(*g, 11, 11, 3)) << "only sea within 3 squares";
  EXPECT_FALSE(free_square_near(*g, 6, 5, 0));
}

TEST(FreeSquareNear, DrawsNearerSquaresMoreOften) {
  // From (3, 5), column 5 lies 2 squares away (listed for radius 2 and 3),
  // (6, 4) 3 squares away (listed once); column 7 is out of reach.
  auto g = sea_game(kIsland);
  Counts seen = draw_free_squares(*g, 3, 5, 8000);
  // Within 3 squares of (3, 5) lie columns up to 6: three land squares in column 5, and (6, 4) and
  // (6, 6).
  EXPECT_EQ(seen.size(), 5u);
  // The list has 3 * 2 + 2 * 1 = 8 entries, so 8000 draws give about 2000 for (5, 5) and 1000 for
  // (6, 4): a ratio near 2, with room for chance on both sides.
  const double ratio = static_cast<double>(seen[{5, 5}]) / seen[{6, 4}];
  EXPECT_GT(ratio, 1.6);
  EXPECT_LT(ratio, 2.4);
}

TEST(PortGuns, GiveEachComputerPortItsGuns) {
  int extra = 0, runs = 0;
  for (std::uint32_t seed = 1; seed <= 600; ++seed) {
    auto g = sea_game(kIsland, seed);
    add_port(g->s, 6, 5, 2);
    // The player's port must get no guns: any placed for it would raise the count checked below.
    add_port(g->s, 1, 1, 1);
    g->s.scenario.port_guns = 150;
    g->s.scenario.gun_class = 2;
    // Four slots are taken already, so the first gun must get id 60205.
    g->s.Br_PC_BROD = 4;
    SetupResult result;
    place_port_guns(*g, result);
    const int guns = g->s.Br_PC_BROD - 4;
    ASSERT_TRUE(guns == 1 || guns == 2) << seed;
    extra += guns - 1;
    ++runs;
    for (int id = 60205; id < 60205 + guns; ++id) {
      const UnitRecord& u = unit(g->s, id);
      EXPECT_TRUE(u.TIP == 100 || u.TIP == 103) << int(u.TIP);
      EXPECT_EQ(u.oklop, g->types.type(u.TIP).full_armour);
      EXPECT_EQ(u.range_pattern, g->types.type(u.TIP).range_pattern);
      EXPECT_EQ(u.speed, 0);
      EXPECT_EQ(u.VID, 0);
      EXPECT_EQ(u.GRUPA, 0);
      EXPECT_EQ(cell(g->s, u.X, u.Y), id);
      EXPECT_TRUE(decode_code(u.POZADINA).land);
    }
  }
  const double share = static_cast<double>(extra) / runs;
  // 150 means one gun for certain and a second half the time: a draw from 0 to 100 that succeeds
  // on 0 to 50 has 51 chances in 101, about 0.505. Over 600 runs chance moves the share by about
  // 0.02, well inside 0.07.
  EXPECT_NEAR(share, 51.0 / 101.0, 0.07);
}

TEST(PortGuns, StayBelowTheLastComputerSlot) {
  auto g = sea_game(kIsland);
  add_port(g->s, 6, 5, 2);
  // 500 asks for five guns while slots 99 and 100 are the last two free, so three cannot be placed
  // and each needs an issue.
  g->s.scenario.port_guns = 500;
  g->s.scenario.gun_class = 3;
  g->s.Br_PC_BROD = 98;
  SetupResult result;
  place_port_guns(*g, result);
  EXPECT_EQ(g->s.Br_PC_BROD, 100);
  EXPECT_GE(result.issues.size(), 3u);
  // A gun that got no slot or square must not be written at column 0, row 0 either.
  EXPECT_EQ(cell(g->s, 0, 0), 0);
  // Slot 101 would be id 60301, where the second squares of the computer's ships begin; a gun
  // placed there would overwrite one.
  for (int id = 60301; id <= 60400; ++id) EXPECT_EQ(unit(g->s, id).exists, 0);
}

TEST(AircraftBasing, OneAircraftAPortUntilEveryPortHasOne) {
  auto g = sea_game(kIsland);
  add_port(g->s, 5, 5, 1);
  add_port(g->s, 6, 5, 1);
  add_port(g->s, 10, 10, 2);  // no land near it
  // Three aircraft for two ports: the first two must be spread, while the third may join either.
  for (int id = 60001; id <= 60003; ++id) add_unit(g->s, id, 80);
  add_unit(g->s, 60201, 83);
  SetupResult result;
  base_aircraft(*g, result);
  EXPECT_NE(unit(g->s, 60001).ZONA, unit(g->s, 60002).ZONA) << "two ports held: one aircraft each first";
  for (int id = 60001; id <= 60003; ++id) {
    const UnitRecord& u = unit(g->s, id);
    EXPECT_GT(u.X, 0) << id;
    EXPECT_EQ(u.heading, 6);
    EXPECT_TRUE(u.ZONA == 1 || u.ZONA == 2);
    EXPECT_EQ(cell(g->s, u.X, u.Y), id);
  }
  EXPECT_EQ(unit(g->s, 60201).X, 0) << "its only port has no land near it";
  ASSERT_EQ(result.issues.size(), 1u);
  EXPECT_EQ(result.issues[0].side, 2);
}

TEST(AircraftBasing, ASideWithoutPortsKeepsItsAircraftOff) {
  auto g = sea_game(kIsland);
  add_port(g->s, 5, 5, 1);
  add_unit(g->s, 60201, 80);
  SetupResult result;
  base_aircraft(*g, result);
  EXPECT_EQ(unit(g->s, 60201).X, 0);
  EXPECT_EQ(result.issues.size(), 1u);
}

// Each triple is type, column, row and takes the next unit of that type, so the two placements of
// type 43 that fail or shift are tried with 60001 and 60002 in turn.
TEST(FixedPlacements, ShiftOneColumnOnceAndNeverOntoAUnit) {
  auto g = sea_game(std::vector<std::string>(12, std::string(12, '.')));
  for (int id = 60001; id <= 60003; ++id) add_unit(g->s, id, 43);
  add_unit(g->s, 60004, 63);
  PlaceUnitAt(g->s, 60201, 5, 5, 0);
  PlaceUnitAt(g->s, 60202, 8, 8, 0);
  PlaceUnitAt(g->s, 60203, 9, 8, 0);
  auto& triples = g->s.scenario.fixed_placements;
  triples[0] = {43, 5, 5};  // taken: goes to (6, 5)
  triples[1] = {43, 8, 8};  // taken, and (9, 8) too: not placed
  triples[2] = {63, 3, 3};  // heading 4: second square at (4, 3)
  triples[3] = {43, 0, 9};  // column 0: skipped
  triples[4] = {46, 2, 2};  // no unit of type 46
  g->s.scenario.fixed_heading = 4;
  SetupResult result;
  place_fixed_units(*g, result);
  const auto at = [&](int id) { return Square{unit(g->s, id).X, unit(g->s, id).Y}; };
  EXPECT_EQ(at(60001), (Square{6, 5}));
  EXPECT_EQ(unit(g->s, 60001).heading, 4);
  EXPECT_EQ(at(60002), (Square{0, 0})) << "not moved";
  EXPECT_EQ(cell(g->s, 9, 8), 60203);
  EXPECT_EQ(at(60004), (Square{3, 3}));
  EXPECT_EQ(at(60104), (Square{4, 3}));
  // One for the triple with both squares taken and one for the type nobody has. The skipped column
  // 0 is not an issue, and neither is the shift to (6, 5).
  EXPECT_EQ(result.issues.size(), 2u);
  // The later triples are still filled in, so no issues now means that the first column alone
  // switches the whole list off.
  triples[0].column = 0;
  SetupResult none;
  place_fixed_units(*g, none);
  EXPECT_TRUE(none.issues.empty()) << "a first column of 0 means no fixed placements";
}

TEST(NamedShips, NameTheFirstUnitOfTheirTypeOnTheirSide) {
  GameState s;
  add_unit(s, 60001, 66);
  add_unit(s, 60002, 66);
  add_unit(s, 60201, 43);
  add_unit(s, 60202, 66);
  s.scenario.named_ship1.set("PRINCE OF WALES");
  // 100 added to the type means the computer's side: 166 is type 66 there, while plain 66 below is
  // the player's. Naming takes the 100 off again, as the last check shows.
  s.scenario.named_ship1_type = 166;
  s.scenario.named_ship2.set("YAMATO");
  s.scenario.named_ship2_type = 66;
  name_scenario_ships(s);
  // 60201 comes first on that side but has type 43, so the name goes to the next slot.
  EXPECT_EQ(unit(s, 60202).IME.str(), "PRINCE OF WALES");
  EXPECT_EQ(unit(s, 60001).IME.str(), "YAMATO");
  EXPECT_TRUE(unit(s, 60002).IME.empty());
  EXPECT_EQ(s.scenario.named_ship1_type, 66);
}

}  // namespace
}  // namespace thalvane
