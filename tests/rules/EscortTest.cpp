// Escorted ships arriving at their destination port.
#include "rules/Escort.h"
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Escort = RulesTest;

void escort_mission(GameState& s, int type) {
  VictoryRecord& v = s.victory[1];
  v.mission_type = MISSION_ESCORT;
  v.goal_type = static_cast<std::uint8_t>(type);
  // This is the number of a port, so each test has to add the destination as its first port; 0
  // means there is none.
  v.escort_port = 1;
  // For this kind of mission the thresholds are numbers of ships that arrived: a single arrival
  // meets only the last one.
  v.thresholds = {3, 2, 1};
  v.turns = 20;
}

struct AtDestinationCase {
  const char* what;
  int type;
  bool computers;
  Square at;
  bool expected;
};

TEST_F(Escort, EscortAtDestinationIsTheEscortedTypeOnThePort) {
  const AtDestinationCase cases[] = {
      {"escorted type on the port", TR, false, {10, 10}, true},
      {"another type", DE, false, {10, 10}, false},
      {"the computer's", TR, true, {10, 10}, false},
      {"beside the port", TR, false, {10, 11}, false},
  };
  for (const AtDestinationCase& c : cases) {
    // The reset clears the mission and the port as well, so both are set up again for each case.
    reset();
    escort_mission(g.s, TR);
    add_port(10, 10, 1);
    const auto id =
        c.computers ? add_computer(1, c.type, c.at.column, c.at.row) : add_player(1, c.type, c.at.column, c.at.row);
    EXPECT_EQ(IsEscortAtDestination(g, id), c.expected) << c.what;
  }
  g.s.victory[1].escort_port = 0;
  EXPECT_FALSE(IsEscortAtDestination(g, PLAYER_BASE + 1));
}

TEST_F(Escort, ArrivingShipCountsAndLeavesTheMap) {
  escort_mission(g.s, TR);
  add_port(10, 10, 1);
  add_player(1, DE, 15, 15);
  const auto transport = add_player(2, TR, 9, 10);
  // This second transport is still on its way, which keeps the mission from ending when the first
  // one arrives.
  add_player(3, TR, 2, 2);
  order(transport, 10, 10);
  EXPECT_EQ(g.s.victory[1].escorted, 1);
  EXPECT_EQ(g.s.PARE_JA, 20);
  EXPECT_EQ(u(transport).exists, 0);
  EXPECT_EQ(u(transport).X, 0);
  // Once the ship is gone the square shows the tile of the player's port again.
  EXPECT_EQ(decode_code(cell(g.s, 10, 10)).tile, 37);
  EXPECT_EQ(view.count("unit information 60002 mode 0"), 1);
  EXPECT_EQ(g.s.mission_over, 0);
}

TEST_F(Escort, LastEscortArrivingEndsTheMissionByTheCount) {
  escort_mission(g.s, TR);
  add_port(10, 10, 1);
  add_player(1, DE, 15, 15);
  const auto transport = add_player(2, TR, 9, 10);
  order(transport, 10, 10);
  EXPECT_EQ(g.s.mission_over, 1);
  // No other transport is left, so the count decides: one arrival reaches the threshold of 1 but
  // not that of 2. The destroyer still in play does not hold the mission open.
  EXPECT_EQ(g.s.mission_result, RESULT_MINOR_VICTORY);
}

TEST_F(Escort, DiagonalEscortTakesItsCornerPiecesAlong) {
  escort_mission(g.s, CR);
  add_port(10, 10, 1);
  keep_phase_going();
  const auto cruiser = add_player(1, CR, 8, 8, 1);
  add_computer(1, DE, 11, 11);  // an escort on its port does not fire
  order(cruiser, 10, 10);
  EXPECT_EQ(u(cruiser).exists, 0);
  EXPECT_EQ(u(cruiser + 100).X, 0);
  EXPECT_EQ(u(COMPUTER_BASE + 1).oklop, g.types.type(DE).full_armour);
  // Heading diagonally, the cruiser ends with its second square at (9, 9) and pieces at (9, 10)
  // and (10, 9); halfway it had them at (8, 9) and (9, 8). The ship leaves the map on arrival, so
  // both pairs have to be gone by then. The last digit of the terrain code counts the pieces in a
  // square.
  for (const Square sq : {Square{9, 10}, Square{10, 9}, Square{8, 9}, Square{9, 8}}) {
    EXPECT_EQ(overlay_at(g.s, sq.column, sq.row), 0) << sq.column << "," << sq.row;
    EXPECT_EQ(terrain_code(g.s, sq.column, sq.row) % 10, 0) << sq.column << "," << sq.row;
  }
}

}  // namespace
}  // namespace thalvane::testing
