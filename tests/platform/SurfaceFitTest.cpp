// The scaling rule: whole scales when they fit, centred, letterboxed, and the
// mouse mapped back onto the surface.
#include "platform/SurfaceFit.h"

#include <gtest/gtest.h>

namespace thalvane::platform {
namespace {

TEST(SurfaceFit, WholeScaleForAScreenIsTheLargestThatFitsAndAtLeastOne) {
  struct Case { int width, height, scale; };
  const Case cases[] = {{1920, 1040, 1}, {2560, 1400, 2}, {3840, 2160, 3}, {1600, 1200, 2},
                        {1599, 1200, 1}, {640, 480, 1}, {0, 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(whole_scale_for(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(SurfaceFit, PlacesTheSurfaceCentredAtAWholeScaleOrShrunkWhenTheWindowIsSmaller) {
  struct Case { int width, height, fixed; ShownRect shown; };
  const Case cases[] = {
      {800, 600, 0, {0, 0, 800, 600}},
      {1920, 1080, 0, {560, 240, 800, 600}},    // 1.8 times: stays at 1, black around
      {1700, 1300, 0, {50, 50, 1600, 1200}},
      {3840, 2160, 0, {720, 180, 2400, 1800}},
      {3840, 2160, 2, {1120, 480, 1600, 1200}},  // a fixed scale while it fits
      {1000, 700, 3, {100, 50, 800, 600}},       // a fixed scale that does not fit
      {400, 600, 0, {0, 150, 400, 300}},         // narrow: bars above and below
      {800, 300, 0, {200, 0, 400, 300}},         // low: bars left and right
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fit_surface(c.width, c.height, c.fixed), c.shown) << c.width << "x" << c.height << " fixed " << c.fixed;
  }
}

TEST(SurfaceFit, MapsOutputPointsBackOntoTheSurfaceClamped) {
  const ShownRect doubled{50, 50, 1600, 1200};
  struct Case { int x, y; SurfacePoint at; };
  const Case cases[] = {
      {50, 50, {0, 0}},      {51, 51, {0, 0}},       {52, 53, {1, 1}},     {1649, 1249, {799, 599}},
      {10, 10, {0, 0}},      {-40, 700, {0, 325}},   {1690, 1290, {799, 599}}, {849, 50, {399, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(output_to_surface(doubled, c.x, c.y), c.at) << c.x << "," << c.y;
  EXPECT_EQ(output_to_surface(ShownRect{0, 150, 400, 300}, 399, 449), (SurfacePoint{798, 598}));
}

}  // namespace
}  // namespace thalvane::platform
