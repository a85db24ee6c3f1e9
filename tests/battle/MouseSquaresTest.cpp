// The mouse's square arithmetic: the square under a pixel in each view, the
// squares a rubber band covers and the units it catches, and where the
// members of a group go, at the map's edges above all.
#include "battle/MouseSquares.h"

#include <gtest/gtest.h>

#include "world/Units.h"

namespace thalvane {
namespace {

TEST(MouseSquares, APixelLiesInTheSquareOfItsView) {
  struct Case {
    int origin, pixel, size, square;
  } const cases[] = {
      {0, 1, 42, 1},    {0, 0, 42, 1},   {0, -7, 42, 1},  // the leftmost pixel column counts as 1
      {0, 42, 42, 1},   {0, 43, 42, 2},  {10, 588, 42, 24}, {82, 587, 42, 96},
      {0, 21, 21, 1},   {0, 22, 21, 2},  {8, 588, 21, 36},   // the strategic view of most maps
      {0, 30, 30, 1},   {0, 31, 30, 2},  {4, 587, 30, 24},   // and of a map 24 squares wide
  };
  for (const Case& c : cases) {
    EXPECT_EQ(square_of_pixel(c.origin, c.pixel, c.size), c.square)
        << "origin " << c.origin << ", pixel " << c.pixel << ", size " << c.size;
  }
}

GameState map_of(int width, int height, int view_column = 0, int view_row = 0) {
  GameState s;
  s.map_width = width;
  s.map_height = height;
  s.view_column = view_column;
  s.view_row = view_row;
  return s;
}

TEST(MouseSquares, ABandCoversTheSquaresBetweenItsCornersOnTheMap) {
  struct Case {
    const char* what;
    Square anchor, release;
    SquareRange range;
  } const cases[] = {
      {"dragged down and right", {3, 4}, {6, 9}, {3, 4, 6, 9}},
      {"dragged up and left", {6, 9}, {3, 4}, {3, 4, 6, 9}},
      {"a single square", {5, 5}, {5, 5}, {5, 5, 5, 5}},
      {"past the map's right and lower edges", {20, 21}, {40, 44}, {20, 21, 36, 42}},
      {"beyond the last visible column and row", {31, 33}, {31, 33}, {24, 24, 31, 33}},
  };
  const GameState s = map_of(36, 42, 10, 10);
  for (const Case& c : cases) EXPECT_EQ(band_squares(s, c.anchor, c.release), c.range) << c.what;
}

// Units at the squares of a row-by-row walk; the player's main records.
void put(GameState& s, int id, int column, int row, int type) {
  UnitRecord& u = unit(s, id);
  u.exists = 1;
  u.TIP = static_cast<std::uint8_t>(type);
  u.X = static_cast<std::uint8_t>(column);
  u.Y = static_cast<std::uint8_t>(row);
  set_cell(s, column, row, static_cast<std::uint16_t>(id));
}

TEST(MouseSquares, ABandCatchesTheFirst49ReadyShipsRowByRow) {
  GameState s = map_of(96, 96);
  for (int k = 0; k < 60; ++k) put(s, PLAYER_BASE + 1 + k, 1 + k % 10, 1 + k / 10, 40);
  const std::vector<std::uint16_t> members = band_members(s, {1, 1, 10, 6});
  ASSERT_EQ(members.size(), 49u);
  EXPECT_EQ(members.front(), PLAYER_BASE + 1);
  EXPECT_EQ(members[10], PLAYER_BASE + 11);  // the second row follows the first
  EXPECT_EQ(members.back(), PLAYER_BASE + 49);
}

TEST(MouseSquares, ABandLeavesOutAircraftActedUnitsSecondSquaresAndTheEnemy) {
  GameState s = map_of(36, 42);
  put(s, PLAYER_BASE + 1, 1, 1, 40);                    // joins
  put(s, PLAYER_BASE + 2, 2, 1, 85);                    // an aircraft
  put(s, PLAYER_BASE + 3, 3, 1, 40);
  unit(s, PLAYER_BASE + 3).acted = 1;                   // has acted
  put(s, PLAYER_BASE + 4, 1, 2, 60);                    // a battleship joins by its main square...
  put(s, PLAYER_BASE + 104, 2, 2, 60);                  // ...its second square does not count again
  put(s, COMPUTER_BASE + 1, 3, 2, 40);                  // the enemy
  put(s, PLAYER_BASE + 95, 1, 3, 40);                   // a stray slot of the player's range joins
  const std::vector<std::uint16_t> members = band_members(s, {1, 1, 3, 3});
  EXPECT_EQ(members, (std::vector<std::uint16_t>{PLAYER_BASE + 1, PLAYER_BASE + 4, PLAYER_BASE + 95}));
}

TEST(MouseSquares, AGroupIsCentredOnItsBoxAndSortedNearestFirst) {
  GameState s = map_of(36, 42);
  put(s, PLAYER_BASE + 1, 10, 10, 40);
  put(s, PLAYER_BASE + 2, 13, 12, 40);
  put(s, PLAYER_BASE + 3, 11, 15, 40);
  GroupSelection group;
  group.count = 3;
  group.ids[1] = PLAYER_BASE + 1;
  group.ids[2] = PLAYER_BASE + 2;
  group.ids[3] = PLAYER_BASE + 3;
  EXPECT_EQ(group_centre(s, group), (Square{11, 12}));  // (10 + 13) div 2, (10 + 15) div 2
  sort_nearest_first(s, group, {12, 16});
  EXPECT_EQ(group.ids[1], PLAYER_BASE + 3);  // 1 + 1 = 2
  EXPECT_EQ(group.ids[2], PLAYER_BASE + 2);  // 1 + 16 = 17
  EXPECT_EQ(group.ids[3], PLAYER_BASE + 1);  // 4 + 36 = 40
}

// A member keeps its offset from the centre unless that would leave the map
// on an axis; it then heads for the target's column or row itself.
TEST(MouseSquares, AMemberKeepsItsOffsetButOnTheAxisThatWouldLeaveTheMap) {
  struct Case {
    const char* what;
    Square member, centre, target, destination;
  } const cases[] = {
      {"inside the map", {9, 10}, {10, 10}, {20, 20}, {19, 20}},
      {"left of the left edge", {8, 11}, {10, 10}, {1, 5}, {1, 6}},
      {"past the right edge", {12, 9}, {10, 10}, {35, 5}, {35, 4}},
      {"above the top edge", {11, 8}, {10, 10}, {5, 1}, {6, 1}},
      {"below the bottom edge, on both axes", {13, 13}, {10, 10}, {36, 41}, {36, 41}},
      {"exactly on the edge", {8, 10}, {10, 10}, {3, 10}, {1, 10}},
  };
  const GameState s = map_of(36, 42);
  for (const Case& c : cases) {
    EXPECT_EQ(member_destination(s, c.member, c.centre, c.target), c.destination) << c.what;
  }
}

}  // namespace
}  // namespace thalvane
