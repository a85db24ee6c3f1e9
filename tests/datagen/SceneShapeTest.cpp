// The soft-edged filler under every silhouette: exact shares at fractional
// edges, overlapping parts laid on once, and broken points skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datagen/scenes/SceneShape.h"

namespace thalvane::datagen::scene {
namespace {

struct CoverCase {
  const char* name;
  Shape shape;
  int x, y;
  float expected;
};

Shape rect(float x1, float y1, float x2, float y2) {
  Shape s;
  s.rect(x1, y1, x2, y2);
  return s;
}

// The second square lists its corners the other way round from the first. Pixel (4, 4) lies in
// both, so plain adding would give 2 and signed adding would cancel to 0; the expected share is 1.
Shape two_overlapping_with_opposite_turns() {
  Shape s;
  s.add({{0, 0}, {6, 0}, {6, 6}, {0, 6}});
  s.add({{2, 2}, {2, 8}, {8, 8}, {8, 2}});
  return s;
}

// The triangle has one NaN corner, and the two corners left enclose no area, so the square's own
// pixels must keep their full share.
Shape with_a_broken_point() {
  Shape s = rect(0, 0, 4, 4);
  s.add({{1, 1}, {std::numeric_limits<float>::quiet_NaN(), 2}, {3, 3}});
  return s;
}

TEST(SceneShape, CoversEachPixelByItsShare) {
  // Pixel x spans x to x + 1. An edge at 1.5 leaves half of pixel 1, one at 3.25 covers a quarter
  // of pixel 3, and 1.25 to 1.75 puts both edges inside pixel 1.
  const CoverCase cases[] = {
      {"whole pixel inside", rect(1.5f, 0, 3.25f, 4), 2, 1, 1.f},
      {"left edge at half a pixel", rect(1.5f, 0, 3.25f, 4), 1, 1, 0.5f},
      {"right edge at a quarter", rect(1.5f, 0, 3.25f, 4), 3, 1, 0.25f},
      {"span inside one pixel", rect(1.25f, 0, 1.75f, 4), 1, 1, 0.5f},
      {"top edge at half a pixel", rect(0, 2.5f, 4, 4), 1, 2, 0.5f},
      {"outside the shape", rect(1.5f, 0, 3.25f, 4), 5, 1, 0.f},
      {"overlap laid on once", two_overlapping_with_opposite_turns(), 4, 4, 1.f},
      {"a broken point is skipped", with_a_broken_point(), 0, 0, 1.f},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Coverage cover(c.shape, 10, 10);
    EXPECT_NEAR(cover.at(c.x, c.y), c.expected, 1e-4f);
  }
}

TEST(SceneShape, ShapesBeyondThePictureAreCutToIt) {
  // The lower edge at y = 3 falls on a pixel border, so row 2 is full and row 3 empty.
  const Coverage cover(rect(-5, -5, 20, 3), 8, 8);
  EXPECT_EQ(cover.x0(), 0);
  EXPECT_EQ(cover.width(), 8);
  EXPECT_FLOAT_EQ(cover.at(7, 2), 1.f);
  EXPECT_FLOAT_EQ(cover.at(7, 3), 0.f);
}

}  // namespace
}  // namespace thalvane::datagen::scene
