// The canvas: which pixels rectangles, ellipses and lines cover, not-xor
// drawing that undoes itself, clipping, and drawing and stretching pictures.
#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/PixelHelpers.h"

namespace thalvane::platform {
namespace {

using testing::box_not;
using testing::gradient;
using testing::pattern;

// Pen and brush differ from each other and from the white ground, so a pattern shows which of the
// two painted a pixel.
constexpr Color kPen = colors::red;
constexpr Color kBrush = colors::blue;

// '#' pen, 'o' brush, '.' untouched white.
std::string drawn(int width, int height, const std::function<void(Canvas&)>& draw) {
  // Each case gets a new bitmap and canvas, so a pen width or brush style set inside one draw
  // function does not carry over to the next case.
  Bitmap b(width, height, colors::white);
  Canvas canvas(b);
  canvas.pen.color = kPen;
  canvas.brush.color = kBrush;
  draw(canvas);
  return pattern(b, {{kPen, '#'}, {kBrush, 'o'}});
}

// A drawing and the pattern drawn() should give for it.
struct DrawCase {
  const char* what;
  std::function<void(Canvas&)> draw;
  // One character per pixel, rows from top to bottom, each closed by a line break, the last one
  // too.
  const char* expected;
};

TEST(Canvas, RectanglesCoverX1ToX2MinusOne) {
  // The right and bottom edges are exclusive: {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3.
  // rectangle() accepts swapped corners, while fill_rect() treats them as empty, as {3, 1, 1, 3}
  // in the last case shows. Wide pens grow inwards: width 2 in a 6 x 5 rectangle leaves a 2 x 1
  // inside.
  const DrawCase cases[] = {
      {"fill", [](Canvas& c) { c.fill_rect({1, 1, 5, 4}); }, "......\n.oooo.\n.oooo.\n.oooo.\n......\n"},
      {"rectangle", [](Canvas& c) { c.rectangle({1, 1, 5, 4}); }, "......\n.####.\n.#oo#.\n.####.\n......\n"},
      {"drawn backwards", [](Canvas& c) { c.rectangle({5, 4, 1, 1}); }, "......\n.####.\n.#oo#.\n.####.\n......\n"},
      {"three by three rings its centre", [](Canvas& c) { c.rectangle({1, 1, 4, 4}); },
       "......\n.###..\n.#o#..\n.###..\n......\n"},
      {"hollow", [](Canvas& c) { c.brush.style = BrushStyle::clear; c.rectangle({1, 1, 5, 4}); },
       "......\n.####.\n.#..#.\n.####.\n......\n"},
      {"frame in the brush colour", [](Canvas& c) { c.frame_rect({1, 1, 5, 4}); }, "......\n.oooo.\n.o..o.\n.oooo.\n......\n"},
      {"wide pen stays inside", [](Canvas& c) { c.pen.width = 2; c.rectangle({0, 0, 6, 5}); },
       "######\n######\n##oo##\n######\n######\n"},
      {"clear brush fills nothing", [](Canvas& c) { c.brush.style = BrushStyle::clear; c.fill_rect({0, 0, 6, 5}); },
       "......\n......\n......\n......\n......\n"},
      {"empty", [](Canvas& c) { c.rectangle({2, 2, 2, 4}); c.fill_rect({3, 1, 1, 3}); }, "......\n......\n......\n......\n......\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(6, 5, c.draw), c.expected) << c.what;
}

TEST(Canvas, LinesLeaveTheirEndPixel) {
  // Leaving out the end pixel lets joined segments paint their shared corner once: in the polyline
  // the first line paints columns 0 to 3 and the second starts at column 4. The wide line is
  // different, as it covers columns 0 to 3 and so includes its end column.
  const DrawCase cases[] = {
      {"across", [](Canvas& c) { c.move_to(0, 1); c.line_to(4, 1); }, ".....\n####.\n.....\n.....\n"},
      {"leftwards", [](Canvas& c) { c.move_to(4, 1); c.line_to(0, 1); }, ".....\n.####\n.....\n.....\n"},
      {"down", [](Canvas& c) { c.move_to(2, 0); c.line_to(2, 3); }, "..#..\n..#..\n..#..\n.....\n"},
      {"diagonal", [](Canvas& c) { c.move_to(0, 0); c.line_to(3, 3); }, "#....\n.#...\n..#..\n.....\n"},
      {"polyline", [](Canvas& c) { c.move_to(0, 0); c.line_to(4, 0); c.line_to(4, 3); }, "#####\n....#\n....#\n.....\n"},
      {"to itself", [](Canvas& c) { c.move_to(1, 1); c.line_to(1, 1); }, ".....\n.....\n.....\n.....\n"},
      {"wide", [](Canvas& c) { c.pen.width = 2; c.move_to(0, 1); c.line_to(3, 1); }, ".....\n####.\n####.\n.....\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(5, 4, c.draw), c.expected) << c.what;
  Bitmap b(5, 5);
  Canvas canvas(b);
  canvas.move_to(1, 1);
  canvas.line_to(3, 4);
  // The pen moves to the exact end point although that pixel is not painted, so the next line_to()
  // starts there and fills it.
  EXPECT_EQ(canvas.pen_position(), (Point{3, 4}));
}

TEST(Canvas, NotXorDrawnTwiceRestoresEveryPixel) {
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    int touched;  // pixels one drawing changes; -1: not counted
  };
  // Each side leaves out its end, which the next side paints as its start, and the last side ends
  // on the pixel the first began with. Every corner is therefore inverted once; a second time
  // would restore it and leave a gap.
  const auto band = [](Canvas& c) {  // the rubber band: a hollow rectangle of four lines
    c.move_to(3, 3);
    c.line_to(30, 3);
    c.line_to(30, 20);
    c.line_to(3, 20);
    c.line_to(3, 3);
  };
  // The counts catch pixels inverted twice within one drawing, which would look untouched. {2, 3,
  // 30, 20} is 28 wide and 17 high: its outline has 56 + 34 - 4 = 86 pixels, as the four corners
  // belong to two sides each. A pen of 3 leaves 22 x 11 inside. The diagonal takes one pixel per
  // step of its longer axis, 37 - 1 = 36.
  const Case cases[] = {
      {"hollow rectangle", [](Canvas& c) { c.brush.style = BrushStyle::clear; c.rectangle({2, 3, 30, 20}); }, 2 * 28 + 2 * 17 - 4},
      {"filled rectangle", [](Canvas& c) { c.rectangle({2, 3, 30, 20}); }, 28 * 17},
      {"wide rectangle", [](Canvas& c) { c.pen.width = 3; c.brush.style = BrushStyle::clear; c.rectangle({2, 3, 30, 20}); },
       28 * 17 - 22 * 11},
      {"rubber band", band, 2 * 27 + 2 * 17},
      {"diagonal line", [](Canvas& c) { c.move_to(1, 2); c.line_to(37, 29); }, 36},
      {"wide line", [](Canvas& c) { c.pen.width = 3; c.move_to(1, 2); c.line_to(37, 29); }, -1},
      {"hollow ellipse", [](Canvas& c) { c.brush.style = BrushStyle::clear; c.ellipse({0, 0, 40, 31}); }, -1},
      {"filled ellipse", [](Canvas& c) { c.ellipse({5, 2, 26, 30}); }, -1},
      {"wide ellipse", [](Canvas& c) { c.pen.width = 4; c.ellipse({-10, -6, 30, 25}); }, -1},
  };
  const Bitmap original = gradient(40, 32);
  for (const auto& c : cases) {
    // In this mode a pen channel of 255 leaves the pixel's channel as it is and one of 0 inverts
    // it. A white pen would change nothing, so a pen added here needs a channel that does change
    // the picture.
    for (const Color pen : {colors::black, colors::red}) {
      Bitmap b = original;
      Canvas canvas(b);
      canvas.pen = {pen, 1, PenMode::not_xor};
      // The mode is set on the pen but has to govern the fill too: the filled rectangle must
      // change all 28 x 17 pixels and get them back on the second drawing.
      canvas.brush.color = colors::navy;
      c.draw(canvas);
      int changed = 0;
      for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) changed += b.at(x, y) != original.at(x, y);
      EXPECT_GT(changed, 0) << c.what;
      if (c.touched >= 0) {
        EXPECT_EQ(changed, c.touched) << c.what;
      }
      c.draw(canvas);
      EXPECT_TRUE(b == original) << c.what;
    }
  }
}

TEST(Canvas, NotXorInvertsAgainstThePen) {
  Bitmap b(1, 1, Color{0x12, 0x34, 0x56});
  Canvas canvas(b);
  canvas.pen = {Color{0xF0, 0x0F, 0x00}, 1, PenMode::not_xor};
  canvas.move_to(0, 0);
  // The end pixel (1, 0) is left out, so just the single pixel of the bitmap is drawn. Its red
  // channel goes from 0x12 XOR 0xF0 = 0xE2 to the inverse, 0x1D.
  canvas.line_to(1, 0);
  EXPECT_EQ(b.color_at(0, 0), (Color{0x1D, 0xC4, 0xA9}));  // NOT(pen XOR pixel) per channel
}

TEST(Canvas, EllipsesTouchEverySideOfTheirRectangle) {
  const Rect rects[] = {{0, 0, 10, 10}, {2, 3, 12, 8}, {1, 1, 4, 4}, {4, 4, 5, 5}, {3, 1, 45, 43}, {0, 20, 50, 32}};
  for (const Rect r : rects) {
    // The box of painted pixels must equal the rectangle for both widths, so a wide pen has to
    // grow inwards, even in the 1 x 1 rectangle {4, 4, 5, 5}. With the clear brush the outline
    // alone must reach all four sides.
    for (const int width : {1, 3}) {
      for (const auto style : {BrushStyle::solid, BrushStyle::clear}) {
        Bitmap b(50, 50, colors::white);
        Canvas canvas(b);
        canvas.pen.width = width;
        canvas.brush = {colors::blue, style};
        canvas.ellipse(r);
        EXPECT_EQ(box_not(b, colors::white), r) << r.x1 << "," << r.y1 << "-" << r.x2 << "," << r.y2 << " width " << width;
      }
    }
  }
  // A circle is symmetric and its outline is closed: every row of it has pen at both ends.
  Bitmap b(21, 21, colors::white);
  Canvas canvas(b);
  canvas.brush.style = BrushStyle::clear;
  canvas.ellipse({0, 0, 21, 21});
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      // Mirroring left to right and swapping x with y together also imply the mirror from top to
      // bottom, so that needs no check of its own. With 21 pixels the middle column and row, 10,
      // map to themselves.
      EXPECT_EQ(b.at(x, y), b.at(20 - x, y));
      EXPECT_EQ(b.at(x, y), b.at(y, x));
    }
  EXPECT_EQ(b.color_at(10, 10), colors::white);
}

TEST(Canvas, ClipsAtEveryEdgeOfTheBitmapAndTheClipRectangle) {
  const Bitmap picture = gradient(10, 10);
  // fill_rect must stay first, because the exact check below goes by index 0. The last operation
  // also reads from a source rectangle that reaches past the 10 x 10 picture on all sides, so the
  // source needs clipping as well.
  const std::function<void(Canvas&, Rect)> operations[] = {
      [](Canvas& c, Rect r) { c.fill_rect(r); },
      [](Canvas& c, Rect r) { c.rectangle(r); },
      [](Canvas& c, Rect r) { c.ellipse(r); },
      [](Canvas& c, Rect r) { c.frame_rect(r); },
      [](Canvas& c, Rect r) { c.move_to(r.x1, r.y1); c.line_to(r.x2, r.y2); c.line_to(r.x1, r.y2); },
      [](Canvas& c, Rect r) { c.pen.width = 5; c.move_to(r.x1, r.y2); c.line_to(r.x2, r.y1); },
      [](Canvas& c, Rect r) { c.set_pixel(r.x1, r.y1, colors::lime); c.set_pixel(r.x2 - 1, r.y2 - 1, colors::lime); },
      [&](Canvas& c, Rect r) { c.draw(r.x1, r.y1, picture); },
      [&](Canvas& c, Rect r) { c.draw(r.x1, r.y1, picture, picture.color_at(0, 0)); },
      [&](Canvas& c, Rect r) { c.stretch_draw(r, picture); },
      [&](Canvas& c, Rect r) { c.copy_rect(r, picture, {-3, -3, 12, 12}); },
  };
  // Rectangles reaching over each edge and each corner of a 12 x 10 bitmap.
  const Rect crossing[] = {{-6, 2, 5, 8}, {7, 2, 18, 8}, {3, -6, 9, 4}, {3, 6, 9, 16},
                           {-6, -6, 4, 4}, {8, 6, 20, 20}, {-20, -20, 30, 30}};
  for (const std::optional<Rect> clip : {std::optional<Rect>{}, std::optional<Rect>{Rect{2, 1, 9, 8}}}) {
    // Without a clip rectangle the bitmap's own bounds are the limit, so both rounds can use the
    // same checks.
    const Rect visible = clip ? Rect{0, 0, 12, 10}.intersect(*clip) : Rect{0, 0, 12, 10};
    for (std::size_t k = 0; k < std::size(operations); ++k)
      for (const Rect r : crossing) {
        Bitmap b(12, 10, colors::white);
        Canvas canvas(b);
        canvas.set_clip(clip);
        canvas.brush.color = colors::navy;
        operations[k](canvas, r);
        const Rect box = box_not(b, colors::white);
        // Painting nothing is allowed: for {-20, -20, 30, 30} set_pixel aims at (-20, -20) and
        // (29, 29), both off the bitmap. Otherwise the painted box must lie inside the visible
        // area.
        if (!box.empty()) {
          EXPECT_EQ(box.intersect(visible), box) << "operation " << k << " rect " << r.x1 << "," << r.y1;
        }
        // Staying inside is not enough for a plain fill, which must also reach every visible
        // pixel: {-6, 2, 5, 8} under the clip {2, 1, 9, 8} has to give exactly {2, 2, 5, 8}.
        if (k == 0) {
          EXPECT_EQ(box, r.intersect(visible));
        }
      }
  }
}

TEST(Canvas, StretchingPicksTheFirstSourcePixelOfEachShare) {
  const Bitmap source42 = gradient(42, 42);
  Bitmap small(21, 21);
  Canvas(small).stretch_draw({0, 0, 21, 21}, source42);
  // Halving gives each target pixel a share of two source pixels per axis, and the first is taken,
  // with no blending: target x = 3 shows source x = 6. Doubling below repeats each source pixel,
  // so x = 6 and 7 both show 3.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) ASSERT_EQ(small.at(x, y), source42.at(2 * x, 2 * y)) << x << "," << y;

  const Bitmap source21 = gradient(21, 21);
  Bitmap large(50, 50, colors::white);
  Canvas(large).stretch_draw({4, 5, 46, 47}, source21);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) ASSERT_EQ(large.at(x + 4, y + 5), source21.at(x / 2, y / 2)) << x << "," << y;
  EXPECT_EQ(box_not(large, colors::white), (Rect{4, 5, 46, 47}));

  // Clipping leaves each visible pixel the source pixel it had unclipped.
  Bitmap clipped(21, 21);
  Canvas canvas(clipped);
  // The target is still 21 x 21, with 10 columns and 7 rows cut off. The source position must be
  // worked out from the whole target: the pixel at (0, 0) shows source (20, 14). Scaling just the
  // visible 11 x 14 part would shift the picture.
  canvas.stretch_draw({-10, -7, 11, 14}, source42);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 11; ++x) ASSERT_EQ(clipped.at(x, y), source42.at(2 * (x + 10), 2 * (y + 7)));
}

TEST(Canvas, TransparentColourShowsWhatLiesBelow) {
  Bitmap picture(3, 2, colors::lime);
  // The two coloured pixels leave the bottom-left one, (0, 1), lime, which the default transparent
  // colour depends on. Stretched to double size, (1, 0) becomes columns 2 and 3 of rows 0 and 1.
  picture.set(1, 0, colors::red.pixel());
  picture.set(2, 1, colors::fuchsia.pixel());
  EXPECT_EQ(default_transparent_color(picture), colors::lime);  // the bottom-left pixel
  for (const bool stretched : {false, true}) {
    Bitmap b(6, 4, colors::white);
    Canvas canvas(b);
    if (stretched) {
      canvas.stretch_draw({0, 0, 6, 4}, picture, colors::lime);
      EXPECT_EQ(pattern(b, {{colors::red, 'r'}, {colors::fuchsia, 'f'}}), "..rr..\n..rr..\n....ff\n....ff\n");
    } else {
      canvas.draw(1, 1, picture, colors::lime);
      EXPECT_EQ(pattern(b, {{colors::red, 'r'}, {colors::fuchsia, 'f'}}), "......\n..r...\n...f..\n......\n");
    }
  }
}

TEST(Canvas, CopiesRectanglesWithinItsOwnBitmap) {
  Bitmap b = gradient(8, 8);
  // The expected values need a copy taken before the move, since source and target share pixels.
  // (2, 1) receives (0, 0) and is itself the source of (4, 2), so a simple copy from the top left
  // would read pixels it had already overwritten.
  const Bitmap before = b;
  Canvas canvas(b);
  canvas.copy_rect({2, 1, 8, 7}, b, {0, 0, 6, 6});  // overlapping move right and down
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(b.at(x + 2, y + 1), before.at(x, y));
  EXPECT_EQ(b.at(0, 0), before.at(0, 0));
}

}  // namespace
}  // namespace thalvane::platform
