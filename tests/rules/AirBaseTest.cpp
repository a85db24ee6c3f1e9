// Where the player may place an aircraft.
#include "rules/AirBase.h"
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using AirBase = RulesTest;

struct PlaceCase {
  const char* what;
  Square at;
  bool allowed;
};

TEST_F(AirBase, AircraftGoOnFreeLandNearAnOwnPort) {
  // The player's port at (10, 10) reaches three squares in each direction: (13, 13) is three off
  // both ways and passes, (14, 13) is four columns off and fails. The computer's port gives (3,
  // 16) nothing, though it is only one column and two rows away.
  add_port(10, 10, 1);
  add_port(2, 18, 2);
  for (const Square sq : {Square{13, 13}, Square{14, 13}, Square{7, 12}, Square{3, 16}}) land(sq.column, sq.row);
  land(11, 11);
  add_player(1, PA, 11, 11);
  const PlaceCase cases[] = {
      {"three squares off in both directions", {13, 13}, true},
      {"four squares off", {14, 13}, false},
      {"land on the other side", {7, 12}, true},
      {"sea", {12, 12}, false},
      {"a square with a unit", {11, 11}, false},
      {"near the computer's port only", {3, 16}, false},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(CanPlaceAircraft(g, c.at.column, c.at.row, 1), c.allowed) << c.what;
  EXPECT_EQ(view.count("alert"), 0);
}

TEST_F(AirBase, HomeOfAnAircraftThatFlewIsRefusedWithAMessage) {
  add_port(10, 10, 1);
  land(12, 12);
  const auto fighter = add_player(1, FT, 8, 8);
  // (12, 12) is free land near the port, so the refusal can come only from the fighter, which has
  // acted and has its home there while it stands at (8, 8).
  u(fighter).X3 = u(fighter).Y3 = 12;
  u(fighter).acted = 1;
  EXPECT_FALSE(CanPlaceAircraft(g, 12, 12, 1));
  EXPECT_THAT(view.calls(), ::testing::ElementsAre(std::string("alert ") + kAirUnitAlreadyPlaced));
}

}  // namespace
}  // namespace thalvane::testing
