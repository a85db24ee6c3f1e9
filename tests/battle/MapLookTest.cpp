// Whole views of real missions for a person to look at: the tactical view
// around a port of scenario 1 and the strategic view of scenario 65's
// 96 x 96 map, with ships of both sides in all eight headings (two-square
// ships on the diagonals with their corner pieces). The pictures go to
// build/screenshots; the checks are only that every ship was drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleMap.h"
#include "battle/BattleMapRig.h"
#include "battle/ViewSwitch.h"
#include "rules/UnitCreation.h"

namespace thalvane {
namespace {

using testing::BattleMapRig;

// Whether the 3 x 3 squares around (X, Y) are free sea, clear of the ships placed so far.
bool block_is_free(const GameState& s, int X, int Y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (!is_free_sea(s, X + dx, Y + dy) || overlay_at(s, X + dx, Y + dy) != 0 || terrain_at(s, X + dx, Y + dy) % 10 != 0)
        return false;
  return true;
}

// Puts ships of the listed types in headings 0..7 on free squares of the
// view, every third square; returns how many found room.
int place_fleet(BattleMapRig& r, int first_id, const std::vector<int>& types, int squares) {
  int placed = 0;
  const int vx = r.s().view_column, vy = r.s().view_row;
  for (int Y = vy + 2; Y <= vy + squares - 1 && placed < int(types.size()) * 8; Y += 3)
    for (int X = vx + 2; X <= vx + squares - 1 && placed < int(types.size()) * 8; X += 3) {
      if (!block_is_free(r.s(), X, Y)) continue;
      r.place(first_id + placed, types[std::size_t(placed / 8)], X, Y, placed % 8);
      ++placed;
    }
  return placed;
}

// The free places for ships in the view from (vx, vy), every third square.
int free_places(const GameState& s, int vx, int vy, int squares) {
  int n = 0;
  for (int Y = vy + 2; Y <= vy + squares - 1; Y += 3)
    for (int X = vx + 2; X <= vx + squares - 1; X += 3) n += block_is_free(s, X, Y);
  return n;
}

// The view that shows the port and its coast well inside it and leaves the
// most room for ships.
void view_port_and_sea(GameState& s, const Port& port, int squares) {
  int best = -1;
  ViewOrigin chosen;
  const int inset = squares / 4;
  for (int vx = port.column - squares + inset; vx <= port.column - inset; ++vx)
    for (int vy = port.row - squares + inset; vy <= port.row - inset; ++vy) {
      if (vx < 0 || vy < 0 || vx > s.map_width - squares || vy > s.map_height - squares) continue;
      const int n = free_places(s, vx, vy, squares);
      if (n > best) best = n, chosen = {vx, vy};
    }
  s.view_column = chosen.column;
  s.view_row = chosen.row;
}

TEST(MapLook, TacticalViewOfScenarioOne) {
  BattleMapRig r(1);
  ASSERT_GT(r.s().port_count, 0);
  view_port_and_sea(r.s(), r.s().ports[1], kViewSquares);
  EXPECT_EQ(place_fleet(r, PLAYER_BASE + 40, {63}, kViewSquares), 8);
  EXPECT_GT(place_fleet(r, COMPUTER_BASE + 40, {73}, kViewSquares), 0);
  r.map.redraw_view();
  r.save("MapLook tactical scenario 1");
}

TEST(MapLook, StrategicViewOfTheLargeMap) {
  BattleMapRig r(65);
  ASSERT_EQ(r.s().map_width, 96);
  view_port_and_sea(r.s(), r.s().ports[1], 28);
  EXPECT_GT(place_fleet(r, PLAYER_BASE + 40, {63, 50, 76}, 28), 16);
  EXPECT_GT(place_fleet(r, COMPUTER_BASE + 40, {66, 53}, 28), 8);
  r.map.set_tactical(false);
  r.map.redraw_view();
  r.save("MapLook strategic scenario 65");
}

}  // namespace
}  // namespace thalvane
