// Shaping the land of a map: the coast smoothed, lakes filled, the one
// shape the piece set lacks mended, and ports settled on the coast.
#include <gtest/gtest.h>

#include <stdexcept>

#include "datagen/maps/MapLand.h"
#include "datagen/terrain/LandPieces.h"

namespace thalvane::datagen {
namespace {

// A 15 x 15 design made of the given shapes, its coasts exact.
MapDesign design_of(std::vector<Shape> shapes) {
  // The vector is taken by value, so zeroing rough here leaves shared lists such as kPlus
  // unchanged.
  for (Shape& s : shapes) s.rough = 0;
  MapDesign d;
  d.number = 1;
  d.shapes = std::move(shapes);
  return d;
}

SquareMap<bool> no_marks() { return SquareMap<bool>(15, 15, false); }

// A plus of land with arms three squares long around (8, 8).
const std::vector<Shape> kPlus = {ridge({{5, 8}, {11, 8}}, 1), ridge({{8, 5}, {8, 11}}, 1)};

TEST(MapLand, NoSquareIsLeftInTheMissingShape) {
  struct Case {
    const char* what;
    bool diagonals_kept_at_sea;
    bool centre_stays_land;
  } cases[] = {{"a diagonal is filled", false, true}, {"the square goes to the sea", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SquareMap<bool> keep = no_marks();
    // With (7,7), (9,7), (7,9) and (9,9) kept at sea no diagonal can be filled, so the centre of
    // the plus has to go to the sea instead.
    if (c.diagonals_kept_at_sea)
      for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) keep.at(8 + dx, 8 + dy) = true;
    const LandMap shaped = shape_land(design_of(kPlus), 15, 15, keep);
    for (int r = 1; r <= 15; ++r)
      for (int col = 1; col <= 15; ++col) {
        if (!shaped.at(col, r).land) continue;
        // Mending one square changes the neighbour masks around it, so the whole map is searched
        // and not only the centre.
        EXPECT_NE(reduced_mask(neighbour_mask(shaped, col, r)), kMissingShape) << col << "," << r;
      }
    EXPECT_EQ(shaped.at(8, 8).land, c.centre_stays_land);
  }
}

TEST(MapLand, SmallWatersCutOffFromTheSeaAreFilled) {
  // The bay from 6.5 to 8.5 takes in columns and rows 7 and 8, a lake of four squares inside the
  // land.
  const std::vector<Shape> ring = {land({{3, 3}, {12, 3}, {12, 12}, {3, 12}}),
                                   bay({{6.5, 6.5}, {8.5, 6.5}, {8.5, 8.5}, {6.5, 8.5}})};
  SquareMap<bool> keep = no_marks();
  EXPECT_TRUE(shape_land(design_of(ring), 15, 15, keep).at(7, 7).land) << "the lake is filled";
  // Keeping a square holds back that square alone: the rest of the lake still fills, as (8,8)
  // shows.
  keep.at(7, 7) = true;
  const LandMap kept = shape_land(design_of(ring), 15, 15, keep);
  EXPECT_FALSE(kept.at(7, 7).land) << "a square kept at sea stays";
  EXPECT_TRUE(kept.at(8, 8).land);
}

TEST(MapLand, SmoothingTakesOffSpursAndFillsBites) {
  // The land ends at 5.5, so row 5 is its last row; the ridge adds only (8,6) below it and the bay
  // removes only (3,5).
  const std::vector<Shape> shapes = {land({{0, 0}, {15, 0}, {15, 5.5}, {0, 5.5}}), ridge({{8, 6}, {8, 6}}, 1),
                                     bay({{3, 4.5}, {3.5, 4.5}, {3.5, 5.5}, {3, 5.5}})};
  const LandMap shaped = shape_land(design_of(shapes), 15, 15, no_marks());
  EXPECT_FALSE(shaped.at(8, 6).land) << "a single square jutting out";
  EXPECT_TRUE(shaped.at(3, 5).land) << "a single square bitten out";
}

TEST(MapLand, PortsSettleOnTheNearestCoastOfTheOpenSea) {
  const LandMap shore = shape_land(design_of({land({{0, 0}, {15, 0}, {15, 5.5}, {0, 5.5}})}), 15, 15, no_marks());
  SquareMap<bool> keep = no_marks();
  keep.at(5, 6) = true;
  // The first site moves from row 3 down to (8,6), so the second, which asks for that very square,
  // must give way. The third starts on the kept square and has to move along row 6.
  const std::vector<PortSite> settled = settle_ports(shore, {{8, 3}, {8, 6}, {5, 6}}, keep);
  ASSERT_EQ(settled.size(), 3u);
  EXPECT_EQ(settled[0].column, 8);
  EXPECT_EQ(settled[0].row, 6) << "a port on land comes down to the shore";
  EXPECT_NE(settled[1].column == 8 && settled[1].row == 6, true) << "two ports never share a square";
  EXPECT_EQ(settled[2].row, 6);
  EXPECT_NE(settled[2].column, 5) << "a square kept at sea is no port";
  // Row 14 is eight rows below the shore row 6.
  EXPECT_THROW(settle_ports(shore, {{8, 14}}, keep), std::runtime_error) << "no coast within reach";
}

}  // namespace
}  // namespace thalvane::datagen
