// Sea steps round land, up to the edges of the largest map the grid holds.
#include "autoplayer/SeaDistances.h"

#include "rules/RulesFixture.h"

namespace thalvane::testing {
namespace {

using SeaDistancesTest = RulesTest;
using autoplayer::kCutOff;
using autoplayer::SeaDistances;

TEST_F(SeaDistancesTest, StepsGoRoundLandAndStopAtTheMapsEdge) {
  land(5, 4);
  land(5, 5);
  land(5, 6);
  SeaDistances sea(g.s);
  EXPECT_EQ(sea.steps({6, 5}, {4, 5}), 4) << "round the wall, not through it";
  EXPECT_EQ(sea.steps({20, 20}, {1, 1}), 21) << "the diagonal crosses the wall";
  EXPECT_EQ(sea.steps({20, 1}, {1, 1}), 19);
  EXPECT_EQ(sea.steps({21, 5}, {1, 5}), kCutOff) << "a goal off the map";
}

TEST_F(SeaDistancesTest, ALandlockedGoalCannotBeReached) {
  for (int c = 9; c <= 11; ++c) {
    for (int r = 9; r <= 11; ++r) {
      if (c != 10 || r != 10) land(c, r);
    }
  }
  SeaDistances sea(g.s);
  EXPECT_EQ(sea.steps({10, 10}, {1, 1}), kCutOff);
}

// The whole grid as sea: the last column and row are sea squares like any
// other, and the way along them never reads past the grid.
TEST_F(SeaDistancesTest, TheFullSizedGridIsCrossedCornerToCorner) {
  g.s.map_width = g.s.map_height = kMapCapacity;
  SeaDistances sea(g.s);
  EXPECT_EQ(sea.steps({kMapCapacity, kMapCapacity}, {1, 1}), kMapCapacity - 1);
  EXPECT_EQ(sea.steps({kMapCapacity, 1}, {kMapCapacity, kMapCapacity}), kMapCapacity - 1);
}

}  // namespace
}  // namespace thalvane::testing
