// The view arithmetic: switching between the views, minimap clicks and the
// edge limits of scrolling, case by case as the player meets them.
#include "battle/ViewSwitch.h"

#include <gtest/gtest.h>


namespace thalvane {
namespace {

TEST(ViewSwitch, StrategicViewScaleByMapSide) {
  EXPECT_EQ(strategic_scale(96, 96), (ViewScale{21, 28, 2.0}));
  EXPECT_EQ(strategic_scale(24, 24), (ViewScale{30, 20, 1.4}));
  EXPECT_EQ(strategic_scale(24, 48), (ViewScale{30, 20, 1.4})) << "24 wide or high";
  EXPECT_EQ(strategic_scale(30, 30), (ViewScale{21, 28, 2.0}));
  EXPECT_EQ(tactical_scale(), (ViewScale{42, 14, 1.0}));
}

// Half the extra squares is (28 - 14) / 2 = 7, or (20 - 14) / 2 = 3 on a 24 map. From 82 the
// origin goes to 75 and is cut to 96 - 28 = 68.
TEST(ViewSwitch, SwitchingViewsMovesTheOriginByHalfTheExtraSquares) {
  const struct {
    const char* what;
    int side;
    ViewOrigin tactical, strategic, back;
  } cases[] = {
      {"from (3, 3) on a 96 map: clamped at 0, back in the middle", 96, {3, 3}, {0, 0}, {7, 7}},
      {"from the middle of a 96 map and back", 96, {40, 30}, {33, 23}, {40, 30}},
      {"at the far corner of a 96 map", 96, {82, 82}, {68, 68}, {75, 75}},
      {"a 24 map shows 20: at most 4", 24, {10, 10}, {4, 4}, {7, 7}},
      {"a 24 map from the origin", 24, {0, 0}, {0, 0}, {3, 3}},
      {"a 30 map shows 28: at most 2", 30, {16, 5}, {2, 0}, {9, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_strategic(c.tactical, c.side, c.side), c.strategic) << c.what;
    // The way back starts from the clamped origin, so it need not return to the start: 3 becomes 0
    // and then 7.
    EXPECT_EQ(to_tactical(c.strategic, c.side, c.side), c.back) << c.what;
  }
}

// The pixel is divided by the scale and half the view taken off: 100 / 2 - 7 = 43. The result is
// kept on the map: 191 gives 95 - 7 = 88, cut to 96 - 14 = 82.
TEST(ViewSwitch, AMinimapClickCentresTheClickedSquare) {
  const struct {
    const char* what;
    int px, py, scale, side;
    ViewScale view;
    ViewOrigin origin;
  } cases[] = {
      {"(100, 100) on a 96 map, tactical", 100, 100, 2, 96, tactical_scale(), {43, 43}},
      {"near the top-left corner", 3, 5, 2, 96, tactical_scale(), {0, 0}},
      {"at the far corner", 191, 191, 2, 96, tactical_scale(), {82, 82}},
      {"(100, 100) on a 96 map, strategic", 100, 100, 2, 96, strategic_scale(96, 96), {36, 36}},
      {"a 48 map at scale 4", 100, 40, 4, 48, tactical_scale(), {18, 3}},
      {"a 24 map, strategic: 10 squares back", 60, 60, 4, 24, strategic_scale(24, 24), {4, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(view_for_minimap_click(c.px, c.py, c.scale, c.view, c.side, c.side), c.origin) << c.what;
}

// The last origin on a 96 map is 82, so 81 may still move right or down. Direction 0 is no
// direction and never scrolls.
TEST(ViewSwitch, ScrollingStopsAtTheMapsEdges) {
  const struct {
    int direction;
    ViewOrigin origin;
    bool can;
  } cases[] = {
      {SCROLL_LEFT, {0, 5}, false},   {SCROLL_LEFT, {1, 5}, true},   {SCROLL_RIGHT, {82, 5}, false},
      {SCROLL_RIGHT, {81, 5}, true},  {SCROLL_UP, {5, 0}, false},    {SCROLL_UP, {5, 1}, true},
      {SCROLL_DOWN, {5, 82}, false},  {SCROLL_DOWN, {5, 81}, true},  {0, {5, 5}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(can_scroll(c.direction, c.origin, 96, 96), c.can) << c.direction << " from " << c.origin.column << ", " << c.origin.row;
  // One step moves the origin by one square: right adds to the column, up takes from the row.
  EXPECT_EQ(scrolled(SCROLL_RIGHT, {5, 5}), (ViewOrigin{6, 5}));
  EXPECT_EQ(scrolled(SCROLL_UP, {5, 5}), (ViewOrigin{5, 4}));
  EXPECT_FALSE(can_scroll(SCROLL_RIGHT, {0, 0}, 14, 14)) << "a map no wider than the view";
}

}  // namespace
}  // namespace thalvane
