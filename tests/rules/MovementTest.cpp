// Movement: the shown range and the reach mask, the path search, the end
// square of an order and the steps of one- and two-square units.
#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using Movement = RulesTest;

// A channel one square wide along row 5 from column 4 eastwards.
void dig_channel(RulesTest& t) {
  for (int c = 4; c <= 20; ++c) {
    for (int r = 1; r <= 20; ++r) {
      if (r != 5) t.land(c, r);
    }
  }
}

TEST_F(Movement, ShownRangePassesAHiddenEnemyButTheOrderDoesNot) {
  dig_channel(*this);
  const auto ship = add_player(1, DE, 4, 5);
  keep_phase_going(1, 1);
  const auto enemy = add_computer(1, DE, 5, 5);
  show_movement_range(g, ship);
  EXPECT_EQ(terrain_of(g.s, 7, 5).range_mark, 1);
  EXPECT_EQ(decode_code(u(enemy).POZADINA).range_mark, 1);
  EXPECT_FALSE(find_reach(g, ship).reachable(6, 5));
  g.s.GMARKobj = ship;
  order(ship, 7, 5);
  EXPECT_EQ(at(ship), (Square{3, 5}));  // the first reachable square around the aim
  EXPECT_EQ(terrain_of(g.s, 7, 5).range_mark, 0);
  EXPECT_EQ(decode_code(u(enemy).POZADINA).range_mark, 0);
}

struct ReachCase {
  int type;
  Square square;
  bool reachable;
};

TEST_F(Movement, AircraftCrossLandShipsStopAtTheCoast) {
  for (int r = 1; r <= 20; ++r) land(6, r);
  const ReachCase cases[] = {{DE, {8, 5}, false}, {DE, {6, 5}, false}, {FT, {8, 5}, true}, {FT, {6, 5}, true}};
  for (const ReachCase& c : cases) {
    const auto id = add_player(1, c.type, 5, 5);
    EXPECT_EQ(find_reach(g, id).reachable(c.square.column, c.square.row), c.reachable) << c.type;
    take_unit_off_map(g.s, id);
  }
}

// A diagonal cruiser at (10, 10) heading south-east has its second square at
// (9, 9) and corner pieces in (9, 10) and (10, 9): the step between those two
// would cross the ship.
TEST_F(Movement, NoStepCrossesADiagonalShip) {
  for (const bool ship : {false, true}) {
    reset();
    if (ship) add_computer(1, CR, 10, 10, 1);
    const auto id = add_player(1, DE, 9, 10);
    const ReachMask mask = find_reach(g, id);
    const Path path = find_path(g.s, {9, 10}, {10, 9}, 3, &mask);
    EXPECT_EQ(path_length(path), ship ? 3 : 1);
    EXPECT_EQ(path[1].column == 10 && path[1].row == 9, !ship);
  }
}

TEST_F(Movement, EquallyShortPathsAreTakenInNodeOrder) {
  const auto id = add_player(1, DE, 5, 5);
  const ReachMask mask = find_reach(g, id);
  const Path path = find_path(g.s, {5, 5}, {7, 6}, 3, &mask);
  ASSERT_EQ(path_length(path), 2);
  EXPECT_EQ(path[0], (PathEntry{5, 5, 1}));
  EXPECT_EQ(path[1], (PathEntry{6, 6, 1}));
  EXPECT_EQ(path[2], (PathEntry{7, 6, 0}));  // found by the orthogonal pass of wave 2
}

TEST_F(Movement, PathWithoutAMaskFollowsTheHighlightedSquares) {
  const auto id = add_player(1, DE, 5, 5);
  EXPECT_EQ(path_length(find_path(g.s, {5, 5}, {8, 5}, 3, nullptr)), 0);
  show_movement_range(g, id);
  EXPECT_EQ(path_length(find_path(g.s, {5, 5}, {8, 5}, 3, nullptr)), 3);
  hide_movement_range(g, id);
}

TEST_F(Movement, SpeedZeroHasNoRangeAndNoPath) {
  land(5, 5);
  const auto gun = add_computer(1, PA, 5, 5);
  const ReachMask mask = find_reach(g, gun);
  EXPECT_EQ(path_length(find_path(g.s, {5, 5}, {5, 6}, 0, &mask)), 0);
  show_movement_range(g, gun);
  EXPECT_EQ(highlighted_squares(), 0);
  order(gun, 5, 6);
  EXPECT_EQ(at(gun), (Square{5, 5}));
}

struct AimCase {
  Square from, target, end;
};

TEST_F(Movement, TargetsBeyondTheSpeedBoxAreAimedAtItsEdge) {
  const AimCase cases[] = {
      {{10, 10}, {12, 12}, {12, 12}},                                // inside the box
      {{10, 10}, {16, 11}, {13, 10}},                                // the minor axis offset 1 halves to 0
      {{10, 10}, {10, 2}, {10, 7}},   {{10, 10}, {4, 16}, {7, 13}},  // equal offsets aim along the columns
      {{2, 10}, {1, 10}, {1, 10}},                                   // the box is cut at the map's edge
  };
  for (const AimCase& c : cases) {
    const auto id = add_player(1, DE, c.from.column, c.from.row);
    u(id).X2 = static_cast<std::uint8_t>(c.target.column);
    u(id).Y2 = static_cast<std::uint8_t>(c.target.row);
    adjust_target(g, id);
    EXPECT_EQ((Square{u(id).X2, u(id).Y2}), c.end) << c.target.column << "," << c.target.row;
    take_unit_off_map(g.s, id);
  }
}

struct SpacingCase {
  int type;
  Square end;
};

TEST_F(Movement, ComputerShipsKeepASquareBetweenThemExceptSmallEscorts) {
  for (const SpacingCase c : {SpacingCase{DE, {11, 9}}, {CO, {12, 10}}}) {
    const auto other = add_computer(2, DE, 13, 10);
    const auto id = add_computer(1, c.type, 10, 10);
    order(id, 12, 10);
    EXPECT_EQ(at(id), c.end) << c.type;
    take_unit_off_map(g.s, id);
    take_unit_off_map(g.s, other);
  }
}

TEST_F(Movement, TwoSquareCruiserMovesThreeSquaresEast) {
  const auto cruiser = add_player(1, CR, 5, 5);
  keep_phase_going();
  order(cruiser, 8, 5);
  EXPECT_EQ(at(cruiser), (Square{8, 5}));
  EXPECT_EQ(at(cruiser + 100), (Square{7, 5}));
  EXPECT_EQ(cell(g.s, 5, 5), 0);
  EXPECT_EQ(cell(g.s, 4, 5), 0);
  EXPECT_EQ(view.count("effect 53"), 1);
  EXPECT_EQ(view.count("pause 3"), 2);  // between the steps, not after the last
}

TEST_F(Movement, DiagonalMoveTakesItsCornerPiecesAlong) {
  const auto cruiser = add_player(1, CR, 5, 5);
  keep_phase_going();
  order(cruiser, 7, 7);
  EXPECT_EQ(u(cruiser).heading, 1);
  EXPECT_EQ(at(cruiser + 100), (Square{6, 6}));
  for (const Square sq : {Square{6, 7}, Square{7, 6}}) {
    EXPECT_NE(overlay_at(g.s, sq.column, sq.row), 0);
    EXPECT_EQ(terrain_of(g.s, sq.column, sq.row).units_digit, 1);
  }
  for (const Square sq : {Square{5, 6}, Square{6, 5}}) {  // the corners of the first step
    EXPECT_EQ(overlay_at(g.s, sq.column, sq.row), 0);
    EXPECT_EQ(terrain_code(g.s, sq.column, sq.row) % 10, 0);
  }
}

// The opponent gives units that are only to look around an order without a target.
TEST_F(Movement, OrderWithoutATargetMovesNothing) {
  const auto id = add_computer(1, DE, 10, 10);
  order(id, 0, 0);
  EXPECT_EQ(at(id), (Square{10, 10}));
  EXPECT_EQ(u(id).acted, 1);
}

TEST_F(Movement, SeenComputerAircraftVanishesFiresAndShowsAgain) {
  const auto plane = add_computer(1, FT, 10, 10, 0, true);
  u(plane).X3 = 12;
  u(plane).Y3 = 10;
  add_player(1, DE, 12, 11);
  order(plane, 15, 15);
  EXPECT_EQ(at(plane), (Square{10, 10}));
  EXPECT_EQ(u(plane).VID, 1);
  EXPECT_TRUE(view.saw_in_order({"pause 185", "redraw unit 60201", "pause 885", "effect 180", "redraw unit 60201"}));
  EXPECT_EQ(u(60001).oklop, 3);  // it struck at (12, 10), two shots
}

}  // namespace
}  // namespace thalvane::testing
