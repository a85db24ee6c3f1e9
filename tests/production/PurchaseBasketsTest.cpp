// The purchase screen's baskets: paying and giving back, the pictures of the
// cells, and the units created when the visit ends.
#include "production/PurchaseBaskets.h"

#include <gtest/gtest.h>

#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::open_sea;
using testing::set_zone;

constexpr int kPatrolBoatRow = 0, kDestroyerRow = 5, kLightCruiserRow = 13, kBattleshipRow = 23, kFighterRow = 26;

std::unique_ptr<Game> shop(int points = 5000) {
  auto g = data_game();
  g->s.TIP_IGRE = GAME_SINGLE_MISSION;
  g->s.player_nation = NATION_BRITAIN;
  g->s.computer_nation = NATION_GERMANY;
  open_sea(g->s, 40, 30);
  set_zone(g->s, 1, 0, 2, 2, NATION_BRITAIN);
  set_zone(g->s, 2, 4, 30, 2, NATION_GERMANY);
  g->s.port_count = 1;
  g->s.ports[1] = {20, 15, 1, 1, 0, 1, 1};
  g->s.PARE_JA = points;
  return g;
}

int price_of_row(const Game& g, int row) { return g.types.type(purchase_list()[std::size_t(row)]).price; }

TEST(PurchaseBaskets, ExactlyThePriceLeavesNothing) {
  auto g = shop();
  g->s.PARE_JA = price_of_row(*g, kBattleshipRow);
  PurchaseBaskets baskets;
  EXPECT_EQ(baskets.buy(*g, kBattleshipRow), PurchaseRefusal::none);
  EXPECT_EQ(g->s.PARE_JA, 0);
  EXPECT_EQ(baskets.buy(*g, kPatrolBoatRow), PurchaseRefusal::out_of_resources);
  EXPECT_EQ(baskets.count(kPatrolBoatRow), 0) << "a refusal leaves the basket as it was";
  EXPECT_EQ(g->s.PARE_JA, 0) << "and the points";
}

TEST(PurchaseBaskets, ATypeBoughtAndGivenBackCostsNothing) {
  auto g = shop(1000);
  PurchaseBaskets baskets;
  for (int n = 0; n < 3; ++n) ASSERT_EQ(baskets.buy(*g, kDestroyerRow), PurchaseRefusal::none);
  EXPECT_EQ(baskets.count(kDestroyerRow), 3);
  EXPECT_EQ(g->s.PARE_JA, 1000 - 3 * price_of_row(*g, kDestroyerRow));
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(baskets.give_back(*g, kDestroyerRow));
  EXPECT_FALSE(baskets.give_back(*g, kDestroyerRow)) << "an empty basket gives nothing back";
  EXPECT_EQ(g->s.PARE_JA, 1000);
  EXPECT_EQ(baskets.create_units(*g).created, 0);
}

// The basket counts for the cap: with 12 battleships in the fleet two more
// may be bought in one visit, not three.
TEST(PurchaseBaskets, CountForTheCap) {
  auto g = shop();
  for (int k = 1; k <= 12; ++k) {
    unit(g->s, PLAYER_BASE + k).exists = 1;
    unit(g->s, PLAYER_BASE + k).TIP = 63;
  }
  PurchaseBaskets baskets;
  EXPECT_EQ(baskets.buy(*g, kBattleshipRow), PurchaseRefusal::none);
  EXPECT_EQ(baskets.buy(*g, kBattleshipRow), PurchaseRefusal::none);
  EXPECT_EQ(baskets.buy(*g, kBattleshipRow), PurchaseRefusal::type_cap);
}

// A two-square ship fills two cells, its second square first; the cells
// hold 20 pictures and tell how many units they leave out.
TEST(PurchaseBaskets, CellsShowTheUnitsFacingEast) {
  auto g = shop();
  PurchaseBaskets baskets;
  const int cruiser = g->types.type(50).picture_row * 8, destroyer = g->types.type(43).picture_row * 8;
  baskets.buy(*g, kLightCruiserRow);
  baskets.buy(*g, kLightCruiserRow);
  baskets.buy(*g, kDestroyerRow);
  EXPECT_EQ(baskets.cells(g->types, kLightCruiserRow), (std::vector<int>{cruiser + 8, cruiser, cruiser + 8, cruiser}));
  EXPECT_EQ(baskets.cells(g->types, kDestroyerRow), std::vector<int>{destroyer});
  for (int n = 2; n < 14; ++n) ASSERT_EQ(baskets.buy(*g, kLightCruiserRow), PurchaseRefusal::none) << n;
  EXPECT_EQ(baskets.cells(g->types, kLightCruiserRow).size(), std::size_t(kBasketCells));
  EXPECT_EQ(baskets.not_shown(g->types, kLightCruiserRow), 4);
  EXPECT_EQ(baskets.not_shown(g->types, kDestroyerRow), 0);
}

TEST(PurchaseBaskets, CreateTheUnitsAndHandTheAircraftToTheAirPanel) {
  auto g = shop();
  PurchaseBaskets baskets;
  baskets.buy(*g, kFighterRow);
  baskets.buy(*g, kBattleshipRow);
  baskets.buy(*g, kDestroyerRow);
  const int left = g->s.PARE_JA;
  const CreatedUnits done = baskets.create_units(*g);
  EXPECT_EQ(done.created, 3);
  EXPECT_EQ(done.aircraft, 1);
  EXPECT_EQ(done.without_room, 0);
  EXPECT_EQ(g->s.PARE_JA, left);
  // Row by row: the destroyer (row 6) first, the fighter (row 27) last.
  EXPECT_EQ(unit(g->s, PLAYER_BASE + 1).TIP, 43);
  EXPECT_EQ(unit(g->s, PLAYER_BASE + 2).TIP, 63);
  EXPECT_EQ(unit(g->s, PLAYER_BASE + 3).TIP, 80);
  EXPECT_EQ(unit(g->s, PLAYER_BASE + 3).X, 0);
  EXPECT_EQ(g->s.BrBROD, 3);
  EXPECT_EQ(g->s.BrAVION, 1);
  EXPECT_EQ(g->s.air_panel_shown, 1);
  EXPECT_EQ(baskets.total(), 0);
}

TEST(PurchaseBaskets, LeaveTheAirPanelClosedWithoutWaitingAircraft) {
  auto g = shop();
  g->s.air_panel_shown = 1;
  PurchaseBaskets baskets;
  baskets.buy(*g, kDestroyerRow);
  baskets.create_units(*g);
  EXPECT_EQ(g->s.air_panel_shown, 0);
}

// Aircraft bought earlier and not placed yet keep the air panel open when
// only ships are bought now.
TEST(PurchaseBaskets, KeepTheAirPanelForAircraftStillWaiting) {
  auto g = shop();
  PurchaseBaskets baskets;
  baskets.buy(*g, kFighterRow);
  baskets.create_units(*g);
  baskets.buy(*g, kDestroyerRow);
  baskets.create_units(*g);
  EXPECT_EQ(g->s.air_panel_shown, 1);
}

TEST(PurchaseBaskets, ReturnThePointsOfShipsTheHomeZoneHasNoRoomFor) {
  auto g = shop(1000);
  PurchaseBaskets baskets;
  baskets.buy(*g, kBattleshipRow);
  baskets.buy(*g, kFighterRow);
  open_sea(g->s, 1, 1);  // the home zone is now off the map
  const CreatedUnits done = baskets.create_units(*g);
  EXPECT_EQ(done.created, 1);
  EXPECT_EQ(done.without_room, 1);
  EXPECT_EQ(g->s.PARE_JA, 1000 - price_of_row(*g, kFighterRow));
  EXPECT_EQ(unit(g->s, PLAYER_BASE + 1).TIP, 80) << "the fighter took the slot the battleship could not";
  EXPECT_EQ(g->s.BrBROD, 1);
}

}  // namespace
}  // namespace thalvane
