// Units onto and off the grid, two-square ships by heading.
#include "world/MapPlacement.h"

#include <gtest/gtest.h>

#include "world/Units.h"

namespace thalvane {
namespace {

// A 20 x 20 sea whose every cell holds its own distinct terrain code.
GameState textured_sea() {
  GameState s;
  for (int x = 1; x <= 20; ++x) {
    // The codes run from 101 to 2020, so a restored value tells which square it came from, and
    // none can be mistaken for a unit id such as 60210.
    for (int y = 1; y <= 20; ++y) set_cell(s, x, y, static_cast<std::uint16_t>(100 * x + y));
  }
  return s;
}

bool grid_holds(const GameState& s, int id) {
  for (const auto& column : s.grid) {
    for (auto value : column) {
      if (value == id) return true;
    }
  }
  return false;
}

TEST(MapPlacement, SecondSquareLiesBehindTheHeading) {
  // Headings four apart put the second square on opposite sides of (10, 10): heading 0 gives (9,
  // 10) and heading 4 gives (11, 10).
  const std::pair<int, Square> cases[] = {
      {0, {9, 10}}, {1, {9, 9}}, {2, {10, 9}}, {3, {11, 9}},
      {4, {11, 10}}, {5, {11, 11}}, {6, {10, 11}}, {7, {9, 11}},
  };
  for (const auto& [heading, second] : cases) {
    SCOPED_TRACE(heading);
    GameState s = textured_sea();
    UnitRecord& ship = unit(s, 60210);
    ship.TIP = 63;
    ship.heading = static_cast<std::uint8_t>(heading);
    ASSERT_TRUE(put_unit_on_map(s, 60210, 10, 10));
    EXPECT_EQ(second_square_at(10, 10, heading), second);
    EXPECT_EQ(cell(s, 10, 10), 60210);
    // The second square holds the ship's id plus 100. That id has its own record with the terrain
    // under it, so taking the ship off can restore both cells.
    EXPECT_EQ(cell(s, second.column, second.row), 60310);
    EXPECT_EQ(ship.POZADINA, 1010);
    EXPECT_EQ(unit(s, 60310).POZADINA, 100 * second.column + second.row);
    EXPECT_EQ(unit(s, 60310).X, second.column);
    EXPECT_EQ(unit(s, 60310).Y, second.row);

    take_unit_off_map(s, 60210);
    EXPECT_EQ(s.grid, textured_sea().grid);
    EXPECT_EQ(ship.X, 0);
    EXPECT_EQ(unit(s, 60310).X, 0);
  }
}

TEST(MapPlacement, OneSquareUnitsTakeOneSquare) {
  GameState s = textured_sea();
  unit(s, 60003).TIP = 43;
  unit(s, 60003).exists = 1;
  ASSERT_TRUE(put_unit_on_map(s, 60003, 5, 6));
  EXPECT_EQ(cell(s, 5, 6), 60003);
  // The cell holds the unit, but terrain_at still returns the code beneath it, 100 * 5 + 6.
  EXPECT_EQ(terrain_at(s, 5, 6), 506);
  EXPECT_FALSE(grid_holds(s, 60103));
  take_unit_off_map(s, 60003);
  // Off the map even though it still exists: no cell holds it.
  EXPECT_EQ(unit(s, 60003).X, 0);
  EXPECT_FALSE(grid_holds(s, 60003));
}

TEST(MapPlacement, AShipWhoseSecondSquareFallsOffTheGridIsNotPlaced) {
  GameState s = textured_sea();
  unit(s, 60001).TIP = 70;
  unit(s, 60001).heading = 0;
  // With heading 0 the second square would be column 0. The refusal must come before any write, or
  // half a ship would stay on the grid.
  EXPECT_FALSE(put_unit_on_map(s, 60001, 1, 5));
  EXPECT_FALSE(put_unit_on_map(s, 60001, 101, 5));
  EXPECT_EQ(s.grid, textured_sea().grid);
  EXPECT_EQ(unit(s, 60001).X, 0);
}

TEST(MapPlacement, TakingOffLeavesACellTheUnitNoLongerHolds) {
  GameState s = textured_sea();
  unit(s, 60001).TIP = 43;
  put_unit_on_map(s, 60001, 3, 3);
  set_cell(s, 3, 3, 60002);  // another unit moved onto the square
  // The stored terrain goes back only if the cell still holds this unit's id; otherwise 303 would
  // wipe out unit 60002.
  take_unit_off_map(s, 60001);
  EXPECT_EQ(cell(s, 3, 3), 60002);
}

}  // namespace
}  // namespace thalvane
