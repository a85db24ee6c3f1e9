// The cell code and the overlay code.
#include "world/CellCode.h"

#include <gtest/gtest.h>

#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

CellDescription described(int tile, int detection, int land_tile, int sea_texture, int symbol, int port_kind,
                          int range_mark, int units, int page, int land) {
  CellDescription d;
  d.tile = tile;
  d.detection = static_cast<std::uint8_t>(detection);
  d.land_tile = static_cast<std::uint8_t>(land_tile);
  d.sea_texture = static_cast<std::uint8_t>(sea_texture);
  d.symbol = static_cast<std::uint8_t>(symbol);
  d.port_kind = static_cast<std::uint8_t>(port_kind);
  d.range_mark = static_cast<std::uint8_t>(range_mark);
  d.units_digit = static_cast<std::uint8_t>(units);
  d.page = page;
  d.land = static_cast<std::uint8_t>(land);
  return d;
}

TEST(CellCode, DecodesEveryPage) {
  const struct {
    std::uint16_t code;
    CellDescription expected;
  } cases[] = {
      //      code     tile det land sea sym port q  u  page land
      {0,     described(0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
      {1234,  described(12, 3, 0, 12, 0, 0, 0, 4, 0, 0)},   // sea texture 12, detection 3
      {1285,  described(12, 3, 0, 12, 0, 0, 1, 5, 0, 0)},   // ... with the range mark
      {3700,  described(37, 0, 0, 0, 37, 1, 0, 0, 1, 0)},   // major port of side 1
      {4000,  described(40, 0, 0, 0, 40, 4, 0, 0, 1, 0)},   // minor port of side 2
      {4300,  described(43, 0, 0, 0, 43, 0, 0, 0, 1, 0)},   // grid-line crossing
      {30000, described(300, 0, 0, 0, 44, 0, 0, 0, 8, 0)},  // symbol is the tile's low byte
      {37000, described(370, 0, 11, 0, 0, 0, 0, 0, 10, 1)}, // coastline land
      {41020, described(410, 2, 12, 3, 0, 0, 0, 0, 11, 1)}, // land class 1 with texture 3
      {55500, described(555, 0, 0, 0, 0, 0, 0, 0, 15, 1)},  // first land tile
      {59949, described(599, 4, 7, 0, 0, 0, 0, 9, 16, 1)},  // last land tile, all marks
  };
  for (const auto& c : cases) EXPECT_EQ(decode_code(c.code), c.expected) << c.code;
}

TEST(CellCode, EncodesTheParts) {
  EXPECT_EQ(encode_terrain(370), 37000);
  EXPECT_EQ(encode_terrain(12, 3, 1, 5), 1285);
  EXPECT_EQ(encode_terrain(599, 4, 0, 9), 59949);
}

TEST(CellCode, ACellWithAUnitDecodesItsPozadina) {
  GameState s;
  set_cell(s, 3, 4, 60205);
  unit(s, 60205).POZADINA = 3700;
  EXPECT_EQ(decode_cell(s, 3, 4).port_kind, 1);
  set_cell(s, 3, 5, 55500);
  EXPECT_EQ(decode_cell(s, 3, 5).land, 1);
}

TEST(CellCode, OverlayPieces) {
  const struct {
    int v;
    int tens, direction, hidden, side;
  } cases[] = {
      {0, 0, 0, 1, 0},   // an empty slot
      {16, 1, 2, 0, 0},  // drawn, direction 2, player
      {73, 2, 3, 1, 1},  // recorded only, computer
      {59, 0, 5, 0, 1},
      {44, 4, 4, 1, 0},
  };
  for (const auto& c : cases) {
    const OverlayPiece p = decode_overlay_piece(c.v);
    EXPECT_EQ(p.value, c.v);
    EXPECT_EQ(p.tens, c.tens) << c.v;
    EXPECT_EQ(p.direction, c.direction) << c.v;
    EXPECT_EQ(p.hidden, c.hidden) << c.v;
    EXPECT_EQ(p.side, c.side) << c.v;
    EXPECT_EQ(encode_overlay_piece(c.tens, c.side, c.direction, !c.hidden), c.v) << c.v;
  }
}

TEST(CellCode, OverlayValueHoldsTwoSlots) {
  GameState s;
  set_overlay(s, 9, 10, encode_overlay(16, 73));
  EXPECT_EQ(overlay_at(s, 9, 10), 1673);
  const OverlayDescription slots = decode_overlay(s, 9, 10);
  EXPECT_EQ(slots[0], decode_overlay_piece(16));
  EXPECT_EQ(slots[1], decode_overlay_piece(73));
}

}  // namespace
}  // namespace thalvane
