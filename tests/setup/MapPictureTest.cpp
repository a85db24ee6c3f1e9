// The game list's map picture: its scale and offsets for the map sizes of
// the catalogue and others, and the colours of sea, land and the two sides'
// ports, with the size written in yellow.
#include "setup/MapPicture.h"

#include <gtest/gtest.h>

#include "platform/gfx/FontCache.h"
#include "world/CellCode.h"

namespace thalvane {
namespace {

namespace colors = platform::colors;

struct GeometryCase {
  int width, height;
  MapPictureGeometry expected;
};

class MapPictureGeometries : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(MapPictureGeometries, ScaleAndOffsets) {
  const GeometryCase& c = GetParam();
  EXPECT_EQ(map_picture_geometry(c.width, c.height), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapPictureGeometries,
                         ::testing::Values(GeometryCase{96, 96, {3, 6, 6}}, GeometryCase{24, 24, {5, 90, 90}},
                                           GeometryCase{18, 18, {5, 105, 105}}, GeometryCase{24, 48, {5, 90, 30}},
                                           GeometryCase{60, 60, {5, 0, 0}}, GeometryCase{66, 30, {3, 51, 105}},
                                           GeometryCase{96, 66, {3, 6, 51}},
                                           // Widths the game gives no scale: the larger that fits.
                                           GeometryCase{40, 40, {5, 50, 50}}, GeometryCase{62, 62, {3, 57, 57}},
                                           GeometryCase{60, 66, {3, 60, 51}}, GeometryCase{100, 100, {3, 0, 0}}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(MapPicture, ColoursSeaLandAndPortsOfBothSides) {
  GameState s;
  s.map_width = s.map_height = 24;  // scale 5, offsets 90
  const std::uint16_t land = encode_terrain(15 * kTilesPerPage);
  ASSERT_EQ(decode_code(land).land, 1);
  s.grid[1][1] = land;
  s.grid[2][1] = encode_terrain(37);  // side 1's major port
  s.grid[3][1] = encode_terrain(40);  // side 2's minor port
  ASSERT_EQ(decode_code(s.grid[3][1]).port_kind, 4);
  platform::Bitmap picture(400, 400);
  platform::FontCache fonts;
  platform::Canvas canvas(picture, &fonts);
  std::vector<platform::DrawnText> texts;
  canvas.record_texts(&texts);
  draw_map_picture(canvas, 10, 20, s);
  const auto at = [&](int x, int y) { return picture.color_at(10 + x, 20 + y); };
  EXPECT_EQ(at(89, 100), colors::black) << "outside the map";
  EXPECT_EQ(at(92, 92), colors::green) << "land";
  EXPECT_EQ(at(97, 92), colors::navy) << "the player's port";
  EXPECT_EQ(at(95, 90), colors::yellow) << "a port's outline";
  EXPECT_EQ(at(102, 92), colors::red) << "the computer's port";
  EXPECT_EQ(at(107, 92), colors::blue) << "sea";
  EXPECT_EQ(at(209, 209), colors::blue) << "the last square";
  EXPECT_EQ(at(210, 209), colors::black);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "24x24");
  EXPECT_EQ(texts[0].area.x1, 10 + 240);
  EXPECT_EQ(texts[0].area.y1, 20 + 280);
}

}  // namespace
}  // namespace thalvane
