// Picture lists: tiles cut from a sheet, white transparent only in masked
// lists, clipping, and refilling an emptied list at another size.
#include "platform/gfx/PictureList.h"

#include <gtest/gtest.h>

#include "platform/PixelHelpers.h"
#include "platform/gfx/Canvas.h"

namespace thalvane::platform {
namespace {

using testing::box_not;
using testing::gradient;
using testing::pattern;

// Each is one step short of white in a single channel, so a comparison with any tolerance, or one
// that skips a channel, would wrongly make it transparent.
constexpr Color kNearWhites[] = {{254, 255, 255}, {255, 254, 255}, {255, 255, 254}};

// A 3 x 2 tile: pure white, three near-whites, red and black.
Bitmap tile_with_whites() {
  // Starts all white. The lower row and two pixels of the upper are then overwritten, which leaves
  // (0, 0) as the one pure white pixel.
  Bitmap tile(3, 2, colors::white);
  for (int i = 0; i < 3; ++i) tile.set(i, 1, kNearWhites[i].pixel());
  tile.set(1, 0, colors::red.pixel());
  tile.set(2, 0, colors::black.pixel());
  return tile;
}

TEST(PictureList, MaskedListsSkipPureWhiteOnly) {
  for (const bool masked : {true, false}) {
    PictureList list(3, 2, masked);
    EXPECT_EQ(list.add(tile_with_whites()), 0);
    // Lime isn't in the tile, so where it survives nothing was drawn.
    Bitmap b(3, 2, colors::lime);
    Canvas canvas(b);
    list.draw(canvas, 0, 0, 0);
    EXPECT_EQ(b.color_at(0, 0), masked ? colors::lime : colors::white);
    EXPECT_EQ(b.color_at(1, 0), colors::red);
    EXPECT_EQ(b.color_at(2, 0), colors::black);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.color_at(i, 1), kNearWhites[i]) << "near-white " << i << " is opaque";
  }
}

TEST(PictureList, CutsTilesOneToOneFromASheet) {
  const Bitmap sheet = gradient(20, 10);
  PictureList list(4, 3, false);
  list.add(sheet, 5, 6);
  // The sheet is 20 x 10, so just 2 x 2 pixels of this tile lie on it: (1, 1) is the sheet's last
  // pixel (19, 9), while (2, 1) would be column 20 and (0, 2) row 10.
  list.add(sheet, 18, 8);  // reaches past the sheet: the rest is white
  ASSERT_EQ(list.count(), 2);
  const Bitmap first = list.picture(0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(first.at(x, y), sheet.at(5 + x, 6 + y));
  const Bitmap second = list.picture(1);
  EXPECT_EQ(second.at(1, 1), sheet.at(19, 9));
  EXPECT_EQ(second.color_at(2, 1), colors::white);
  EXPECT_EQ(second.color_at(0, 2), colors::white);
  // Tile pixel (x, y) is sheet pixel (x - 2, y - 1), so (2, 1) takes the sheet's (0, 0), and
  // column 1 and row 0 stay white.
  list.add(sheet, -2, -1);  // starts before the sheet: white up to it
  const Bitmap third = list.picture(2);
  EXPECT_EQ(third.color_at(1, 2), colors::white);
  EXPECT_EQ(third.color_at(3, 0), colors::white);
  EXPECT_EQ(third.at(2, 1), sheet.at(0, 0));
  EXPECT_EQ(third.at(3, 2), sheet.at(1, 1));
  list.add(sheet, 30, 2);  // wholly off the sheet
  // An empty box means that no pixel differs from white. The tile is still added and takes index
  // 3.
  EXPECT_EQ(box_not(list.picture(3), colors::white), Rect{});
  // An index outside the list, on either side, gives an empty bitmap.
  EXPECT_TRUE(list.picture(4).empty());
  EXPECT_TRUE(list.picture(-1).empty());
}

TEST(PictureList, DrawsClippedAtEveryEdge) {
  PictureList list(6, 6, true);
  Bitmap ring(6, 6, colors::navy);
  Canvas(ring).fill_rect({2, 2, 4, 4});  // a white hole in the middle
  list.add(ring);
  // The places cross each edge, touch two corners by a single pixel and miss the bitmap
  // altogether.
  const Point places[] = {{-3, 2}, {7, 2}, {2, -4}, {2, 8}, {-5, -5}, {9, 9}, {-20, 3}, {40, 40}};
  // Every place is drawn without a clip and with one that is a pixel smaller on each side. At (-5,
  // -5) one pixel shows without the clip and none with it.
  for (const std::optional<Rect> clip : {std::optional<Rect>{}, std::optional<Rect>{Rect{1, 1, 9, 9}}}) {
    const Rect visible = clip ? Rect{0, 0, 10, 10}.intersect(*clip) : Rect{0, 0, 10, 10};
    for (const Point p : places) {
      Bitmap b(10, 10, colors::white);
      Canvas canvas(b);
      canvas.set_clip(clip);
      list.draw(canvas, p.x, p.y, 0);
      // At (-3, 2) the box is {0, 2, 3, 8}, and {1, 2, 3, 8} under the clip. An empty intersection
      // is replaced by Rect{}, so the comparison doesn't depend on what coordinates it has.
      EXPECT_EQ(box_not(b, colors::white), rect_at(p.x, p.y, 6, 6).intersect(visible).empty()
                                               ? Rect{}
                                               : rect_at(p.x, p.y, 6, 6).intersect(visible));
    }
  }
  Bitmap b(10, 10, colors::white);
  Canvas canvas(b);
  list.draw(canvas, 2, 2, 0);
  list.draw(canvas, 0, 0, 5);  // past the end: nothing
  EXPECT_EQ(pattern(b, {{colors::navy, '#'}}),
            "..........\n..........\n..######..\n..######..\n..##..##..\n..##..##..\n"
            "..######..\n..######..\n..........\n..........\n");
}

TEST(PictureList, TakesANewSizeOnlyWhenEmpty) {
  PictureList list(42, 42, true);
  list.add(Bitmap(42, 42, colors::blue));
  // A refused reset returns false and must change nothing, as the pictures held were cut to the
  // old size.
  EXPECT_FALSE(list.reset(10, 10, false));
  EXPECT_EQ(list.width(), 42);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  // Size and masking are set together, so the checks below look at all three values.
  ASSERT_TRUE(list.reset(10, 5, false));
  EXPECT_EQ(list.width(), 10);
  EXPECT_EQ(list.height(), 5);
  EXPECT_FALSE(list.masked());
  list.add(Bitmap(10, 5, colors::white));
  Bitmap b(10, 5, colors::black);
  Canvas canvas(b);
  list.draw(canvas, 0, 0, 0);
  EXPECT_EQ(b.color_at(3, 3), colors::white);  // unmasked now: white is drawn
}

}  // namespace
}  // namespace thalvane::platform
