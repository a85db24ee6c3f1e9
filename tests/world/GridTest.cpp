// The grids: bounds, and the terrain under a unit.
#include "world/Grid.h"

#include <gtest/gtest.h>

#include "world/Units.h"

namespace thalvane {
namespace {

TEST(Grid, TerrainUnderAUnitIsItsPozadina) {
  GameState s;
  set_cell(s, 4, 5, 3700);
  // The cell holds the unit's number in place of a terrain code, so the terrain has to come from
  // that unit's POZADINA.
  set_cell(s, 6, 7, 60001);
  unit(s, 60001).POZADINA = 1230;
  EXPECT_EQ(terrain_at(s, 4, 5), 3700);
  EXPECT_EQ(cell(s, 6, 7), 60001);
  EXPECT_EQ(terrain_at(s, 6, 7), 1230);
}

TEST(Grid, NothingOutsideTheGridIsReadOrWritten) {
  GameState s;
  // Columns and rows run from 1 to 100, so 0 and 101 are the nearest misses on each side.
  for (const auto& [column, row] : {std::pair{0, 1}, {1, 0}, {101, 1}, {1, 101}, {-3, -3}}) {
    set_cell(s, column, row, 555);
    set_overlay(s, column, row, 55);
    EXPECT_EQ(cell(s, column, row), 0);
    EXPECT_EQ(overlay_at(s, column, row), 0);
  }
  // Comparing the whole grids also catches a write that landed in some other cell, which reading
  // back the same outside coordinates would not show.
  EXPECT_EQ(s.grid, MapGrid{});
  EXPECT_EQ(s.overlay, MapGrid{});
  set_cell(s, 100, 100, 7);
  EXPECT_EQ(cell(s, 100, 100), 7);
}

TEST(Grid, OnMapFollowsTheMapSize) {
  GameState s;
  // Width and height differ, so a check that swapped them would fail at (20, 30).
  s.map_width = 20;
  s.map_height = 30;
  EXPECT_TRUE(on_map(s, 20, 30));
  EXPECT_FALSE(on_map(s, 21, 30));
  EXPECT_FALSE(on_map(s, 20, 31));
  EXPECT_FALSE(on_map(s, 0, 1));
}

}  // namespace
}  // namespace thalvane
