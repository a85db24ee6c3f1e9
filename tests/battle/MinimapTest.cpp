// The minimap: its scale and place for the map's size, its blocks of
// terrain, ports and units, and the view frame drawn in not-xor.
#include "battle/Minimap.h"

#include <gtest/gtest.h>

#include "battle/BattleMapRig.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Color;
namespace colors = platform::colors;

// Each of the nine boxes is centred on pixel (692, 103) and measures the map's sides times the
// scale: 72 x 36 at scale 2 is 144 x 72, hence 620 to 764 and 67 to 139. The longer side decides
// the scale, which stays at 4 for small maps, so 18 x 18 fills just 72 pixels each way.
TEST(Minimap, ScaleAndPlaceByMapSize) {
  const struct {
    int width, height, scale;
    platform::Rect bounds;
  } cases[] = {
      {96, 96, 2, {596, 7, 788, 199}},  {48, 48, 4, {596, 7, 788, 199}},   {64, 64, 3, {596, 7, 788, 199}},
      {24, 24, 4, {644, 55, 740, 151}}, {18, 18, 4, {656, 67, 728, 139}},  {72, 36, 2, {620, 67, 764, 139}},
      {36, 30, 4, {620, 43, 764, 163}}, {100, 100, 2, {592, 3, 792, 203}}, {40, 40, 4, {612, 23, 772, 183}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(minimap_scale(c.width, c.height), c.scale) << c.width << " x " << c.height;
    EXPECT_EQ(minimap_bounds(c.width, c.height), c.bounds) << c.width << " x " << c.height;
  }
}

// Construction order matters: the base class makes the window and the game state, then comes
// SMPBox, which the minimap's constructor takes. The loaded mission's grid and port list are
// emptied, so that a test meets just what it places itself.
struct MinimapRig : testing::BattleMapRig {
  explicit MinimapRig(int side = 96) : BattleMapRig(65), SMPBox(rig.below), minimap(g(), rig.below, SMPBox) {
    rig.below.show();  // the window is placed, 800 x 600
    s().grid = {};
    s().port_count = 0;
    // The size is set before lay_out, which derives the scale and the box from it.
    s().map_width = s().map_height = side;
    minimap.lay_out();
  }
  // Squares count from 1, so square (5, 5) at scale 4 starts at pixel (16, 16). Offset (0, 0) is
  // the block's corner, where an outline shows.
  Color block(int X, int Y, int dx = 0, int dy = 0) {
    const int q = minimap.scale();
    return SMPBox.canvas().bitmap().color_at(q * (X - 1) + dx, q * (Y - 1) + dy);
  }
  // The count is raised before it serves as the index, so ports are stored from 1. The cell code
  // is the symbol times 100: 37 gives 3700.
  void port(int X, int Y, int symbol) {
    set_cell(s(), X, Y, static_cast<std::uint16_t>(100 * symbol));
    s().ports[++s().port_count] = {static_cast<std::uint8_t>(X), static_cast<std::uint8_t>(Y), 1, 1, 0, 1, 1};
  }
  platform::PaintBox SMPBox;
  Minimap minimap;
};

TEST(Minimap, LayingOutFillsTheAreaAndPlacesTheBox) {
  MinimapRig r(64);
  EXPECT_EQ(r.SMPBox.bounds(), (platform::Rect{596, 7, 788, 199}));
  const Bitmap& window = r.rig.below.canvas().bitmap();
  // The navy area reaches past the box, whose pixels run from x = 596 to 787: 591 and 793 are
  // still navy, 794 is not.
  EXPECT_EQ(window.color_at(591, 3), colors::navy);
  EXPECT_EQ(window.color_at(793, 202), colors::navy);
  EXPECT_NE(window.color_at(794, 100), colors::navy);
}

TEST(Minimap, TerrainPortsAndUnitsHaveTheirColours) {
  MinimapRig r(48);  // scale 4: ports are outlined
  set_cell(r.s(), 5, 5, 37300);
  r.port(10, 10, 37);
  r.port(12, 10, 38);
  r.port(14, 10, 39);
  r.port(16, 10, 40);
  r.place(PLAYER_BASE + 1, 43, 20, 20, 0);
  r.place(PLAYER_BASE + 95, 43, 22, 20, 0);
  r.place(COMPUTER_BASE + 1, 43, 24, 20, 0);
  r.minimap.redraw(1.0);
  const struct {
    const char* what;
    int X, Y;
    Color fill, outline;
  } cases[] = {
      {"sea", 30, 30, colors::blue, colors::blue},
      {"land", 5, 5, colors::green, colors::green},
      {"the player's major port", 10, 10, colors::navy, colors::yellow},
      {"the computer's major port", 12, 10, colors::red, colors::yellow},
      {"the player's minor port", 14, 10, colors::navy, colors::silver},
      {"the computer's minor port", 16, 10, colors::red, colors::silver},
      {"a player unit", 20, 20, colors::navy, colors::navy},
      {"a stray player slot", 22, 20, colors::yellow, colors::yellow},
      {"a computer unit is not shown by a full redraw", 24, 20, colors::blue, colors::blue},
  };
  for (const auto& c : cases) {
    // At scale 4, pixel (1, 1) lies within a port's outline and (0, 0) on it; the other blocks
    // have one colour at both.
    EXPECT_EQ(r.block(c.X, c.Y, 1, 1), c.fill) << c.what;
    EXPECT_EQ(r.block(c.X, c.Y, 0, 0), c.outline) << c.what;
  }
  r.minimap.update_square(0, 0, 24, 20);
  EXPECT_EQ(r.block(24, 20), colors::red) << "seen moving, a computer unit shows red";
}

// On the smaller scales a port is marked by the squares around it.
TEST(Minimap, OnSmallerScalesTheSquaresAroundAPortAreMarked) {
  // 96 squares give scale 2, where a block is too small to hold an outline around a visible fill.
  MinimapRig r(96);
  r.port(10, 10, 37);
  r.port(30, 30, 40);
  r.port(1, 1, 38);  // the block reaches past the map's corner
  r.minimap.redraw(1.0);
  EXPECT_EQ(r.block(10, 10), colors::navy);
  EXPECT_EQ(r.block(11, 11), colors::yellow);
  EXPECT_EQ(r.block(9, 10), colors::yellow);
  EXPECT_EQ(r.block(31, 29), colors::silver);
  EXPECT_EQ(r.block(2, 2), colors::yellow);
  // Two squares from the port at (10, 10) the sea is back: the mark is one square deep.
  EXPECT_EQ(r.block(12, 12), colors::blue);
}

TEST(Minimap, TheViewFrameIsDrawnAndErasedInNotXor) {
  MinimapRig r(24);
  r.minimap.redraw(1.0);
  r.minimap.toggle_view_frame(0, 0, 1.0);  // the tactical frame that redraw drew, erased
  // A copy, because the later toggles change the canvas that framed refers to.
  const Bitmap plain = r.SMPBox.canvas().bitmap();
  // At scale 4 the frame starts at (1 x 4, 2 x 4) = (4, 8). The width of 78 agrees with 14 squares
  // x 1.4 x 4 = 78.4, fraction dropped.
  r.minimap.toggle_view_frame(1, 2, 1.4);
  const Bitmap& framed = r.SMPBox.canvas().bitmap();
  EXPECT_NE(framed.at(4, 8), plain.at(4, 8)) << "top-left corner";
  EXPECT_NE(framed.at(4 + 77, 8), plain.at(4 + 77, 8)) << "78 pixels wide";
  EXPECT_EQ(framed.at(4 + 78, 8), plain.at(4 + 78, 8));
  EXPECT_EQ(framed.at(20, 20), plain.at(20, 20)) << "hollow";
  // The arguments must repeat those of the drawing, since not-xor restores a pixel only when it is
  // applied there twice.
  r.minimap.toggle_view_frame(1, 2, 1.4);
  EXPECT_EQ(r.SMPBox.canvas().bitmap(), plain);
}

TEST(Minimap, AClickAsksForTheViewAroundTheClickedSquare) {
  MinimapRig r(96);
  // At scale 2 pixel 100 gives 100 div 2 = 50; less half of the 14 visible squares that is 43, and
  // less half of 28 it is 36.
  EXPECT_EQ(r.minimap.view_for_click(100, 100, 1.0, 14), (std::pair{43, 43}));
  EXPECT_EQ(r.minimap.view_for_click(100, 100, 2.0, 28), (std::pair{36, 36}));
}

// The minimaps of two real missions, for a person to look at.
TEST(Minimap, OfRealMissions) {
  // Unlike MinimapRig, this keeps the mission's own size, grid and ports.
  for (const int record : {1, 65}) {
    testing::BattleMapRig r(record);
    r.rig.below.show();
    platform::PaintBox SMPBox(r.rig.below);
    Minimap minimap(r.g(), r.rig.below, SMPBox);
    minimap.lay_out();
    minimap.redraw(1.0);
    testing::save_picture(SMPBox.canvas().bitmap(), "Minimap scenario " + std::to_string(record));
  }
}

}  // namespace
}  // namespace thalvane
