// The views of the map view on the map paint box: every square at its
// place in the tactical view and shrunk in the strategic one, the cells
// that are neither terrain nor unit, the range circle put back once after a
// redraw, edge-scroll steps that end exactly where a full redraw would, the
// corner squares of diagonal ships, and single squares drawn only in view.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleMapRig.h"
#include "battle/ViewSwitch.h"
#include "platform/gfx/Canvas.h"
#include "world/CellCode.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Point;
using testing::BattleMapRig;
namespace colors = platform::colors;

// Scenario 65's 96 x 96 map (or a 24-square one), its mission cleared off
// it, a few squares of every kind of terrain around the view at (40, 40).
struct ViewRig : BattleMapRig {
  explicit ViewRig(int side = 96) : BattleMapRig(65) {
    s().map_width = s().map_height = side;
    reset();
    map.start_battle();
  }
  // The patterned map again, nothing on it, the tactical view at its origin.
  void reset() {
    clear_map();
    const int side = s().map_width;
    s().view_column = s().view_row = side == 96 ? 40 : 2;
    const int codes[] = {0, 10, 520, 3700, 37300, 51800, 56540, 5500};
    for (int X = 1; X <= side; ++X)
      for (int Y = 1; Y <= side; ++Y) set_cell(s(), X, Y, static_cast<std::uint16_t>(codes[(X * 7 + Y * 3) % 8]));
    map.set_tactical(true);
  }
  // The picture of square (X, Y) as a single-square redraw composes it.
  Bitmap square(int X, int Y) {
    map.compose_cell(X, Y);
    return map.cell_buffer();
  }
  // The player's destroyer at (X, Y), marked, its range circle shown.
  void marked_destroyer(int X, int Y) {
    place(PLAYER_BASE + 1, 43, X, Y, 0);
    s().GMARKobj = PLAYER_BASE + 1;
    s().range_circle_shown = 1;
  }
};

bool shows_at(const Bitmap& screen, const Bitmap& picture, Point at) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (screen.at(at.x + x, at.y + y) != picture.at(x, y)) return false;
  return true;
}

TEST(MapView, TacticalViewPutsEverySquareAtItsPlace) {
  ViewRig r;
  r.place(PLAYER_BASE + 1, 63, 45, 46, 1);
  r.map.redraw_view();
  const Bitmap screen = r.screen();
  for (int i = 1; i <= kViewSquares; ++i)
    for (int j = 1; j <= kViewSquares; ++j) {
      const int X = 40 + i, Y = 40 + j;
      ASSERT_TRUE(shows_at(screen, r.square(X, Y), {42 * (i - 1), 42 * (j - 1)})) << X << ", " << Y;
    }
  r.save("MapView tactical");
}

TEST(MapView, StrategicViewShrinksEverySquare) {
  for (const int side : {96, 24}) {
    ViewRig r(side);
    r.map.set_tactical(false);
    const ViewScale s = r.map.scale();
    EXPECT_EQ(s, strategic_scale(side, side));
    r.map.redraw_view();
    const Bitmap screen = r.screen();
    for (int i = 1; i <= s.squares; ++i)
      for (int j = 1; j <= s.squares; ++j) {
        const Bitmap cell = r.square(r.s().view_column + i, r.s().view_row + j);
        for (const int k : {0, s.square / 2, s.square - 1}) {
          const int x = s.square * (i - 1) + k, y = s.square * (j - 1) + (s.square - 1 - k);
          if (x >= kViewPixels || y >= kViewPixels) continue;
          ASSERT_EQ(screen.at(x, y), cell.at(k * 42 / s.square, (s.square - 1 - k) * 42 / s.square))
              << "side " << side << " square " << i << ", " << j;
        }
      }
    r.save("MapView strategic " + std::to_string(side));
  }
}

// Cells from 59901 to 60000 and above 60400 are neither terrain nor unit.
TEST(MapView, CellsThatAreNeitherTerrainNorUnitShowTheBuffersGround) {
  ViewRig r;
  for (const bool tactical : {true, false}) {
    r.reset();
    r.map.set_tactical(tactical);
    const int q = r.map.square_size();
    const std::uint16_t codes[] = {59901, 60000, 60401, 65535};
    for (int k = 0; k < 4; ++k) set_cell(r.s(), 41 + k, 41, codes[k]);
    r.map.redraw_view();
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(r.screen().color_at(q * k + q / 2, q / 2), tactical ? colors::white : colors::blue) << codes[k];
  }
}

// The circle is drawn once: toggling it again leaves the map as it is without.
TEST(MapView, ARedrawPutsBackExactlyOneRangeCircle) {
  ViewRig r;
  for (const bool tactical : {true, false}) {
    r.reset();
    r.map.set_tactical(tactical);
    r.marked_destroyer(47, 47);
    r.s().range_circle_shown = 0;
    r.map.redraw_view();
    const Bitmap plain = r.screen();
    r.s().range_circle_shown = 1;
    r.map.redraw_view();
    EXPECT_NE(r.screen(), plain) << tactical;
    r.map.redraw_view();
    r.map.toggle_range_circle(PLAYER_BASE + 1);
    EXPECT_EQ(r.screen(), plain) << tactical;
  }
}

TEST(MapView, TheRangeCircleReachesTheTypesRadarRange) {
  ViewRig r;
  r.marked_destroyer(47, 47);
  r.s().range_circle_shown = 0;
  r.map.redraw_view();
  const Bitmap plain = r.screen();
  r.map.toggle_range_circle(PLAYER_BASE + 1);
  const int m = range_circle_margin(r.g().types.type(43).radar_range);
  const int left = 42 * 6 - m, right = 42 * 7 + m - 1, middle = 42 * 6 + 21;
  EXPECT_NE(r.screen().at(left, middle), plain.at(left, middle)) << "left end of the circle";
  EXPECT_NE(r.screen().at(right, middle), plain.at(right, middle)) << "right end of the circle";
  EXPECT_EQ(r.screen().at(left - 1, middle), plain.at(left - 1, middle));
  EXPECT_EQ(r.screen().at(middle, middle), plain.at(middle, middle)) << "no fill";
}

// A step composes only the uncovered squares, and the view then looks as a
// full redraw at the new origin would: also with the range circle, which
// moves along.
TEST(MapView, AnEdgeScrollStepEndsAsAFullRedrawWould) {
  ViewRig r;
  for (const bool circle : {false, true})
    for (const int direction : {SCROLL_LEFT, SCROLL_RIGHT, SCROLL_UP, SCROLL_DOWN}) {
      r.reset();
      r.place(PLAYER_BASE + 2, 63, 41, 47, 5);  // a diagonal ship at the left edge
      if (circle) r.marked_destroyer(48, 41);  // its circle reaches past the top edge
      r.map.redraw_view();
      r.map.scroll_step(direction);
      const ViewOrigin now = scrolled(direction, {r.s().view_column, r.s().view_row});
      r.s().view_column = now.column;
      r.s().view_row = now.row;
      const Bitmap stepped = r.screen();
      r.map.redraw_view();
      EXPECT_EQ(stepped, r.screen()) << "direction " << direction << (circle ? " with the circle" : "");
    }
}

TEST(MapView, TheStrategicViewDoesNotScroll) {
  ViewRig r;
  r.map.set_tactical(false);
  r.map.redraw_view();
  const Bitmap before = r.screen();
  r.map.scroll_step(SCROLL_RIGHT);
  EXPECT_EQ(r.screen(), before);
}

// A diagonal ship's corner squares show its fill pieces while the player
// sees it; the pieces of a hidden ship stay recorded but are not drawn.
TEST(MapView, CornerSquaresOfADiagonalShipShowItsFillPieces) {
  const TypeCatalogue types;
  const int bb = 63, k = types.type(bb).new_picture_row - 100;
  ViewRig r;
  for (const bool seen : {true, false}) {
    r.reset();
    for (const auto& [X, Y] : {std::pair{9, 10}, std::pair{10, 9}, std::pair{10, 10}, std::pair{9, 9}}) set_cell(r.s(), X, Y, 0);
    r.place(COMPUTER_BASE + 1, bb, 10, 10, 1, seen);  // second square at (9, 9)
    const struct {
      int X, Y, p, main;
    } corners[] = {{9, 10, 2, 4}, {10, 9, 4, 0}};  // east of (9, 10) the main square; west of (10, 9) the second
    for (const auto& c : corners) {
      Bitmap want = testing::battle_pictures().background_tiles.picture(0);
      platform::Canvas canvas(want);
      if (seen) testing::battle_pictures().computer_fill_pieces.draw(canvas, 0, 0, 8 * k + c.main + c.p - 1);
      EXPECT_EQ(r.square(c.X, c.Y), want) << c.X << ", " << c.Y << (seen ? " seen" : " hidden");
    }
  }
}

TEST(MapView, ACornerBesideAShipOfAnotherTypeTakesTheGenericPiece) {
  ViewRig r;
  set_cell(r.s(), 10, 10, 1);  // sea with one corner piece
  set_overlay(r.s(), 10, 10, encode_overlay(0, encode_overlay_piece(2, false, 2, true)));
  set_cell(r.s(), 11, 10, 0);
  r.place(PLAYER_BASE + 1, 43, 11, 10, 0);  // a destroyer east of it
  Bitmap want = testing::battle_pictures().background_tiles.picture(0);
  platform::Canvas canvas(want);
  testing::battle_pictures().corner_pieces.draw(canvas, 0, 0, 4 * 2 + 2 - 1);
  EXPECT_EQ(r.square(10, 10), want);
  set_cell(r.s(), 11, 10, 0);
  EXPECT_EQ(r.square(10, 10), testing::battle_pictures().background_tiles.picture(0)) << "a stale corner with no ship shows nothing";
}

TEST(MapView, SingleSquaresAreDrawnOnlyInTheView) {
  ViewRig r;
  r.map.redraw_view();
  const Bitmap before = r.screen();
  for (const auto& [X, Y] : {std::pair{40, 45}, std::pair{55, 45}, std::pair{45, 40}, std::pair{45, 55}}) {
    set_cell(r.s(), X, Y, 37300);
    r.map.redraw_square(X, Y);
    r.map.draw_explosion(X, Y, 0);
  }
  EXPECT_EQ(r.screen(), before);
  set_cell(r.s(), 41, 54, 37300);
  r.map.redraw_square(41, 54);
  EXPECT_TRUE(shows_at(r.screen(), r.square(41, 54), {0, 42 * 13}));
}

TEST(MapView, AnExplosionGoesOverTheUnit) {
  ViewRig r;
  r.place(COMPUTER_BASE + 1, 43, 45, 45, 0);
  for (const int frame : {0, 3, 7}) {
    r.map.draw_explosion(45, 45, frame);
    Bitmap want = r.square(45, 45);
    platform::Canvas canvas(want);
    testing::battle_pictures().explosion_frames.draw(canvas, 0, 0, frame);
    EXPECT_TRUE(shows_at(r.screen(), want, {42 * 4, 42 * 4})) << frame;
  }
}

// A unit is drawn where its record says, before the grid names it there.
TEST(MapView, AUnitIsRedrawnFromItsRecord) {
  ViewRig r;
  r.place(PLAYER_BASE + 1, 43, 45, 45, 0);
  set_cell(r.s(), 45, 45, 0);
  r.map.redraw_unit(PLAYER_BASE + 1);
  r.map.compose_unit(PLAYER_BASE + 1);
  EXPECT_TRUE(shows_at(r.screen(), r.map.cell_buffer(), {42 * 4, 42 * 4}));
}

}  // namespace
}  // namespace thalvane
