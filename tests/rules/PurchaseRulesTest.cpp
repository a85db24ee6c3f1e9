// The purchase rules: the list, the refusals by restriction code, points,
// port, caps and free slots, and a bought unit joining the fleet of each
// nation.
#include "rules/PurchaseRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "rules/MessageKinds.h"
#include "rules/UnitNames.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::data_game;
using testing::open_sea;
using testing::set_zone;

constexpr int kPatrolBoat = 23, kDestroyer = 43, kSubmarine = 13, kBattleship = 63, kCarrier = 73, kFighter = 80;

// A 40 x 30 sea with a home zone for each nation, a port of the player and
// plenty of points.
std::unique_ptr<Game> purchase_game(int nation = NATION_USA) {
  auto g = data_game();
  g->s.TIP_IGRE = GAME_SINGLE_MISSION;
  g->s.player_nation = static_cast<std::uint8_t>(nation);
  g->s.computer_nation = static_cast<std::uint8_t>(nation == NATION_GERMANY ? NATION_USA : NATION_GERMANY);
  open_sea(g->s, 40, 30);
  set_zone(g->s, 1, 0, 2, 2, NATION_USA);
  set_zone(g->s, 2, 4, 30, 2, NATION_GERMANY);
  set_zone(g->s, 3, 0, 2, 20, NATION_BRITAIN);
  set_zone(g->s, 4, 4, 30, 20, NATION_JAPAN);
  g->s.port_count = 1;
  g->s.ports[1] = {20, 15, 1, 1, 0, 1, 1};
  g->s.PARE_JA = 10000;
  return g;
}

// Player units of type in slots first..last, off the map (enough for the
// counting rules).
void fill_slots(GameState& s, int first, int last, int type) {
  for (int k = first; k <= last; ++k) {
    unit(s, PLAYER_BASE + k).exists = 1;
    unit(s, PLAYER_BASE + k).TIP = static_cast<std::uint8_t>(type);
  }
}

int row_of(int type) {
  const auto& list = purchase_list();
  return int(std::find(list.begin(), list.end(), type) - list.begin()) + 1;
}

TEST(PurchaseList, HoldsTheFortyOneTypesForSaleInClassOrder) {
  const TypeCatalogue types;
  const auto& list = purchase_list();
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 41u) << "every type once";
  for (const int type : list) {
    EXPECT_FALSE(is_transport(type) || is_port_artillery(type)) << type;
    EXPECT_GT(types.type(type).price, 0) << type;
  }
  EXPECT_EQ(row_of(23), 1);
  EXPECT_EQ(row_of(10), 9);
  EXPECT_EQ(row_of(51), 13);
  EXPECT_EQ(row_of(80), 27);
  EXPECT_EQ(row_of(78), 41);
  for (const int type : {2, 3, 6, 100, 103, 106, 0, 99}) EXPECT_FALSE(on_purchase_list(type)) << type;
}

// Each restriction code refuses exactly its rows of the list, with its
// refusal, for a player of every nation.
struct RestrictionCase {
  int code;
  int first_row, last_row;  // the refused rows, 1-based; 0 for none
  PurchaseRefusal refusal;
};

class RestrictionRefusals : public ::testing::TestWithParam<std::tuple<RestrictionCase, int>> {};

TEST_P(RestrictionRefusals, RefuseOnlyTheirRows) {
  const auto& [c, nation] = GetParam();
  auto g = purchase_game(nation);
  g->s.scenario.restriction = static_cast<std::uint8_t>(c.code);
  for (int row = 1; row <= kPurchaseRows; ++row) {
    const int type = purchase_list()[std::size_t(row - 1)];
    const bool refused = row >= c.first_row && row <= c.last_row;
    EXPECT_EQ(purchase_refusal(*g, type), refused ? c.refusal : PurchaseRefusal::none)
        << "code " << c.code << ", row " << row << ", type " << type;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CodesAndNations, RestrictionRefusals,
    ::testing::Combine(::testing::Values(RestrictionCase{RESTRICTION_NONE, 0, 0, PurchaseRefusal::none},
                                         RestrictionCase{RESTRICTION_NO_PURCHASES, 1, 41, PurchaseRefusal::no_purchases},
                                         RestrictionCase{RESTRICTION_NO_SUBMARINES, 9, 12, PurchaseRefusal::no_submarines},
                                         RestrictionCase{RESTRICTION_NO_AIRCRAFT, 27, 34, PurchaseRefusal::no_aircraft},
                                         RestrictionCase{RESTRICTION_NO_CARRIERS_OR_AIRCRAFT, 27, 41,
                                                         PurchaseRefusal::no_aircraft_or_carriers}),
                       ::testing::Values(NATION_USA, NATION_GERMANY, NATION_BRITAIN, NATION_JAPAN)),
    [](const auto& info) {
      return "code" + std::to_string(std::get<0>(info.param).code) + "_nation" + std::to_string(std::get<1>(info.param));
    });

// The checks in the game's order: points first, then the restriction, the
// port, the cap and the free slots.
TEST(PurchaseRefusal, ComesInTheGamesOrder) {
  const struct {
    const char* what;
    int points_short, restriction;
    bool port;
    int type;
    PurchaseRefusal expected;
  } cases[] = {
      {"points before the restriction", 1, RESTRICTION_NO_PURCHASES, true, kDestroyer, PurchaseRefusal::out_of_resources},
      {"restriction before the port", 0, RESTRICTION_NO_AIRCRAFT, false, kFighter, PurchaseRefusal::no_aircraft},
      {"no port for aircraft", 0, RESTRICTION_NONE, false, kFighter, PurchaseRefusal::no_port_for_aircraft},
      {"ships need no port", 0, RESTRICTION_NONE, false, kCarrier, PurchaseRefusal::none},
  };
  for (const auto& c : cases) {
    auto g = purchase_game();
    g->s.PARE_JA = g->types.type(c.type).price - c.points_short;
    g->s.scenario.restriction = static_cast<std::uint8_t>(c.restriction);
    if (!c.port) g->s.ports[1].holder = 2;
    EXPECT_EQ(purchase_refusal(*g, c.type), c.expected) << c.what;
  }
}

TEST(PurchaseRefusal, ExactlyThePriceIsEnough) {
  auto g = purchase_game();
  g->s.PARE_JA = g->types.type(kBattleship).price;
  EXPECT_EQ(purchase_refusal(*g, kBattleship), PurchaseRefusal::none);
  g->s.PARE_JA -= 1;
  EXPECT_EQ(purchase_refusal(*g, kBattleship), PurchaseRefusal::out_of_resources);
  g->s.PARE_JA = -40;  // points may have gone below zero
  EXPECT_EQ(purchase_refusal(*g, kPatrolBoat), PurchaseRefusal::out_of_resources);
}

// At most 14 units of a two-square type and 20 of any other, counting the
// fleet and what waits in the basket.
TEST(PurchaseRefusal, CapsUnitsOfOneType) {
  const struct {
    int type, in_fleet, in_basket;
    bool allowed;
  } cases[] = {
      {kBattleship, 13, 0, true}, {kBattleship, 14, 0, false}, {kBattleship, 12, 1, true},
      {kBattleship, 13, 1, false}, {kBattleship, 0, 14, false}, {kDestroyer, 19, 0, true},
      {kDestroyer, 20, 0, false},  {kDestroyer, 10, 10, false}, {kCarrier, 13, 0, true},
  };
  for (const auto& c : cases) {
    auto g = purchase_game();
    fill_slots(g->s, 1, c.in_fleet, c.type);
    fill_slots(g->s, 30, 33, kSubmarine);  // other types do not count
    const auto refusal = purchase_refusal(*g, c.type, {c.in_basket, c.in_basket});
    EXPECT_EQ(refusal, c.allowed ? PurchaseRefusal::none : PurchaseRefusal::type_cap)
        << c.type << ": " << c.in_fleet << " in the fleet, " << c.in_basket << " in the basket";
  }
}

// Slots 1..89 are the player's; 90..100 fail the side test and are never
// given out.
TEST(PurchaseRefusal, StopsAtAFullFleet) {
  const struct {
    const char* what;
    int fleet, pending;
    PurchaseRefusal expected;
  } cases[] = {
      {"88 units", 88, 0, PurchaseRefusal::none},
      {"89 units", 89, 0, PurchaseRefusal::fleet_full},
      {"88 units and one bought", 88, 1, PurchaseRefusal::fleet_full},
  };
  for (const auto& c : cases) {
    auto g = purchase_game();
    // Patrol boats, frigates, corvettes, submarines... twenty of each type at most.
    const int kinds[] = {23, 26, 20, 30, 40};
    for (int k = 1; k <= c.fleet; ++k) fill_slots(g->s, k, k, kinds[(k - 1) / 18]);
    EXPECT_EQ(purchase_refusal(*g, kBattleship, {0, c.pending}), c.expected) << c.what;
    EXPECT_EQ(free_player_slot(g->s), c.fleet < kLastPlayerSlot ? c.fleet + 1 : 0) << c.what;
  }
  auto g = purchase_game();
  fill_slots(g->s, 90, 100, kDestroyer);
  EXPECT_EQ(free_player_slots(g->s), kLastPlayerSlot) << "slots 90..100 are not counted";
}

TEST(PurchaseRefusal, EachHasItsMessage) {
  const struct {
    PurchaseRefusal refusal;
    int kind;
    const char* text;
  } cases[] = {
      {PurchaseRefusal::out_of_resources, MESSAGE_OUT_OF_RESOURCES, ""},
      {PurchaseRefusal::no_purchases, MESSAGE_NO_PURCHASES, ""},
      {PurchaseRefusal::no_submarines, MESSAGE_NO_SUBMARINES, ""},
      {PurchaseRefusal::no_aircraft, MESSAGE_NO_AIRCRAFT, ""},
      {PurchaseRefusal::no_aircraft_or_carriers, MESSAGE_NO_AIRCRAFT_OR_CARRIERS, ""},
      {PurchaseRefusal::no_port_for_aircraft, MESSAGE_NO_PORT_FOR_AIRCRAFT, ""},
      {PurchaseRefusal::type_cap, 0, "YOU CANT HAVE MORE UNITS OF THIS TYPE."},
      {PurchaseRefusal::fleet_full, 0, "YOUR FLEET IS FULL: YOU CANT HAVE MORE THAN 89 UNITS."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_message_kind(c.refusal), c.kind) << int(c.refusal);
    EXPECT_STREQ(refusal_text(c.refusal), c.text) << int(c.refusal);
  }
}

// A bought unit takes the first free slot; a ship goes into the home zone of
// the player's nation and is named from its name file; an aircraft waits off
// the map.
TEST(CreateBoughtUnit, JoinsTheFleetOfEachNation) {
  for (const int nation : {NATION_USA, NATION_GERMANY, NATION_BRITAIN, NATION_JAPAN}) {
    auto g = purchase_game(nation);
    fill_slots(g->s, 1, 2, kDestroyer);
    unit(g->s, PLAYER_BASE + 1).X = 5;  // keep the two on the map: they are not moved
    ASSERT_TRUE(create_bought_unit(*g, kDestroyer)) << nation;
    const UnitRecord& u = unit(g->s, PLAYER_BASE + 3);
    const Zone& home = g->s.zones[nation];
    EXPECT_EQ(u.TIP, kDestroyer);
    EXPECT_GE(u.X, home.X0) << nation;
    EXPECT_LE(u.X, home.X0 + 5) << nation;
    EXPECT_GE(u.Y, home.Y0) << nation;
    EXPECT_LE(u.Y, home.Y0 + 5) << nation;
    EXPECT_EQ(cell(g->s, u.X, u.Y), PLAYER_BASE + 3);
    std::ifstream file(g->base.find(name_file_of(nation)), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bool from_the_file = u.IME.str().rfind("M-", 0) == 0;
    for (const auto& name : read_name_section(text, name_section_of(kDestroyer)))
      from_the_file |= name.substr(0, 15) == u.IME.str();
    EXPECT_TRUE(from_the_file) << nation << ": " << u.IME.str();
    ASSERT_TRUE(create_bought_unit(*g, kFighter));
    EXPECT_EQ(unit(g->s, PLAYER_BASE + 4).X, 0) << "an aircraft waits to be placed";
    EXPECT_TRUE(player_aircraft_waiting(g->s));
  }
}

TEST(CreateBoughtUnit, AShipWithoutRoomLeavesItsSlotAsItWas) {
  auto g = purchase_game();
  open_sea(g->s, 1, 1);  // the home zones lie off this map
  UnitRecord& slot = unit(g->s, PLAYER_BASE + 1);
  slot.STANJE = 7;  // what an old unit of the slot left
  slot.IME.set("Old Name");
  const UnitRecord before = slot;
  EXPECT_FALSE(create_bought_unit(*g, kBattleship));
  EXPECT_EQ(slot.exists, 0);
  EXPECT_EQ(slot.IME.str(), before.IME.str());
  EXPECT_EQ(slot.STANJE, before.STANJE);
  EXPECT_EQ(slot.TIP, before.TIP);
  EXPECT_TRUE(create_bought_unit(*g, kFighter)) << "an aircraft needs no square";
}

TEST(RecountPlayerUnits, CountsTheHighestSlotAndTheAircraft) {
  auto g = purchase_game();
  fill_slots(g->s, 1, 3, kDestroyer);
  fill_slots(g->s, 7, 8, kFighter);
  fill_slots(g->s, 12, 12, 86);
  unit(g->s, PLAYER_BASE + 2).exists = 0;
  recount_player_units(g->s);
  EXPECT_EQ(g->s.BrBROD, 12);
  EXPECT_EQ(g->s.BrAVION, 3);
}

TEST(CanBuySomething, NeedsPointsForTheCheapestAllowedType) {
  auto g = purchase_game();
  g->s.PARE_JA = g->types.type(kPatrolBoat).price;
  EXPECT_TRUE(can_buy_something(*g));
  g->s.PARE_JA -= 1;
  EXPECT_FALSE(can_buy_something(*g));
  g->s.PARE_JA = 10000;
  g->s.scenario.restriction = RESTRICTION_NO_PURCHASES;
  EXPECT_FALSE(can_buy_something(*g));
}

}  // namespace
}  // namespace thalvane
