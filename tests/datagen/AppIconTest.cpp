// The desktop icon at every size: the emblem whole on a transparent square,
// nothing cut off at the edges, and its anchor standing out from the disc
// even at 16 pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "datagen/pictures/Pictures.h"
#include "platform/gfx/Color.h"

namespace thalvane::datagen::scene {
namespace {

using platform::Bitmap;

std::uint32_t opacity(const Bitmap& b, int x, int y) { return b.at(x, y) >> 24; }

// The opaque pixels' bounds; the edge rows and columns count when only
// partly covered, as the round rim at the small sizes is.
struct Extent {
  int left, right, top, bottom;
};
Extent opaque_extent(const Bitmap& b) {
  Extent e{b.width(), -1, b.height(), -1};
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (opacity(b, x, y) >= 128) e = {std::min(e.left, x), std::max(e.right, x), std::min(e.top, y), std::max(e.bottom, y)};
  return e;
}

TEST(AppIcon, EverySizeHoldsTheWholeEmblemOnATransparentSquare) {
  for (const int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    const Bitmap icon = paint_app_icon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(opacity(icon, x, y), 0u) << "corner " << x << "," << y;
    EXPECT_EQ(opacity(icon, size / 2, size / 2), 255u);
    const Extent e = opaque_extent(icon);
    EXPECT_LE(e.left, size / 10) << "the emblem should fill the square's width";
    EXPECT_GE(e.right, size - 1 - size / 10);
    if (size >= 48) {  // the full emblem, with its laurel, must not touch the edges: it would be cut off there
      EXPECT_GT(e.left, 0);
      EXPECT_LT(e.right, size - 1);
      EXPECT_GT(e.top, 0);
      EXPECT_LT(e.bottom, size - 1);
    }
  }
}

TEST(AppIcon, TheAnchorStandsOutFromTheDiscAtEverySize) {
  for (const int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    const Bitmap icon = paint_app_icon(size);
    int brightest = 0, darkest = 255 * 3;
    for (int y = size / 4; y < size * 3 / 4; ++y)  // down the middle, across the shank and the disc
      for (int x = size / 2 - size / 8; x <= size / 2 + size / 8; ++x) {
        const platform::Color c = icon.color_at(x, y);
        brightest = std::max(brightest, c.r + c.g + c.b);
        darkest = std::min(darkest, c.r + c.g + c.b);
      }
    EXPECT_GT(brightest - darkest, 3 * 100);
  }
}

}  // namespace
}  // namespace thalvane::datagen::scene
