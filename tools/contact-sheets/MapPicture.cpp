// Drawing a map picture: each square composed at full size from the lists
// and shrunk, then the marks drawn over the shrunk picture.
#include "contact-sheets/MapPicture.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/gfx/Canvas.h"
#include "world/CellCode.h"
#include "world/Grid.h"

namespace thalvane::contact {
namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Color;

// Builds a picture of a whole map in two passes. The first layers each square from the graphics
// lists and averages it down into its place; the second puts zone frames and port numbers on the
// reduced picture, where their thin lines and small digits stay sharp. Map squares count from 1
// and pixels from 0, and Scale converts between them for both passes.
constexpr int kSquare = 42;
// A key colour: pixels of exactly this green give way to the land texture once the layers are
// drawn.
constexpr Color kLandGreen{0, 128, 0};

// What the battle map draws on a square, without units and detection.
Bitmap composed_square(const GameState& s, const GraphicsSet& set, int column, int row) {
  Bitmap square(kSquare, kSquare);
  Canvas canvas(square);
  set.sea_tiles.draw(canvas, 0, 0, 0);
  const CellDescription d = decode_cell(s, column, row);
  // Tiles count from 1 and 0 means none, hence the step down to the list's index.
  if (d.page == 0 && d.tile > 0) set.terrain_textures.draw(canvas, 0, 0, d.tile - 1);
  if (d.page >= 1 && d.page <= 9 && d.symbol <= 43) set.map_symbols.draw(canvas, 0, 0, d.symbol - 37);
  // Pages up to 14 choose the piece themselves, so page 12 draws piece 2; above that the tile
  // does, so 553 draws piece 3.
  if (d.land) set.land_pieces.draw(canvas, 0, 0, d.page <= 14 ? d.page - 10 : d.tile - 550);
  // The texture repeats every 6 squares each way. Adding 5 equals subtracting 1 without going
  // below zero: column 7, row 2 gives 0 + 6 * 1 = 6.
  const Bitmap land = set.land_texture.picture((column + 5) % 6 + 6 * ((row + 5) % 6));
  for (int y = 0; y < kSquare; ++y)
    for (int x = 0; x < kSquare; ++x)
      if (square.at(x, y) == kLandGreen.pixel()) square.set(x, y, land.at(x, y));
  return square;
}

// The mean colour of each shrink x shrink block.
void shrink_into(Bitmap& picture, const Bitmap& square, int left, int top, int shrink) {
  // The shrink must divide 42 evenly, as 2 and 3 do (21 and 14 pixels); otherwise the last pixels
  // of a square would be left out.
  const int side = kSquare / shrink, n = shrink * shrink;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int r = 0, g = 0, b = 0;
      for (int j = 0; j < shrink; ++j)
        for (int i = 0; i < shrink; ++i) {
          const Color c = square.color_at(shrink * x + i, shrink * y + j);
          r += c.r, g += c.g, b += c.b;
        }
      picture.set(left + x, top + y, Color{std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n)}.pixel());
    }
}

// Digits 0..9 in a 3 x 5 pixel font, one row of three bits per entry.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Takes numbers of 0 or more, since a minus sign has no entry in the font. The mask 4 >> bit reads
// a row from the left, so 6 lights the first two pixels. Digits advance by 4, leaving a gap of
// one.
void draw_number(Canvas& canvas, int x, int y, int number, Color color) {
  const std::string text = std::to_string(number);
  for (std::size_t k = 0; k < text.size(); ++k)
    for (int row = 0; row < 5; ++row)
      for (int bit = 0; bit < 3; ++bit)
        if (kDigits[text[k] - '0'][row] & (4 >> bit)) canvas.set_pixel(x + 4 * int(k) + bit, y + row, color);
}

// Where squares are drawn in the picture.
struct Scale {
  int side;  // pixels a square
  platform::Rect squares(int column, int row, int count) const {
    return platform::rect_at(side * (column - 1), side * (row - 1), side * count, side * count);
  }
};

void draw_zones(Canvas& canvas, const GameState& s, Scale scale) {
  // Runs downwards so that the home zones, which have the lowest numbers, are drawn last and lie
  // on top.
  for (int z = kMaxZones; z >= 1; --z) {
    const Zone& zone = s.zones[z];
    const bool home = z <= kHomeZones;
    // Skips zones without a position, home zones without a nation and other zones past the map's
    // count, which starts after the home zones.
    if (zone.X0 == 0 || (home && zone.nation == 0) || (!home && z > s.NO_ZONA + kHomeZones)) continue;
    // Home zones are framed at 6 squares whatever size they record.
    const int size = home ? 6 : zone.size;
    canvas.brush.color = home ? Color{255, 230, 0} : size == 6 ? Color{255, 150, 40} : Color{235, 235, 235};
    const platform::Rect r = scale.squares(zone.X0, zone.Y0, size);
    canvas.frame_rect(r);
    draw_number(canvas, r.x1 + 2, r.y1 + 2, z, canvas.brush.color);
  }
}

void draw_ports(Canvas& canvas, const GameState& s, Scale scale) {
  for (int p = 1; p <= s.port_count; ++p) {
    const Port& port = s.ports[p];
    const platform::Rect r = scale.squares(port.column, port.row, 1);
    // Each digit takes 4 pixels less the last gap, plus 2 on either side: port 12 gets a plate 4 *
    // 2 + 3 = 11 wide.
    const platform::Rect mark{r.x1, r.y1, r.x1 + 4 * int(std::to_string(p).size()) + 3, r.y1 + 7};
    canvas.brush.color = port.holder == 1 ? Color{255, 210, 0} : Color{230, 30, 30};
    canvas.fill_rect(mark);
    draw_number(canvas, mark.x1 + 2, mark.y1 + 1, p, Color{0, 0, 0});
  }
}

}  // namespace

Bitmap map_picture(const GameState& s, const GraphicsSet& set) {
  // The 48-square limit keeps the longer side at 48 * 21 = 1008 pixels; a map of 49 squares drops
  // to 49 * 14 = 686.
  const int shrink = std::max(s.map_width, s.map_height) <= 48 ? 2 : 3;
  const Scale scale{kSquare / shrink};
  Bitmap picture(scale.side * s.map_width, scale.side * s.map_height);
  for (int row = 1; row <= s.map_height; ++row)
    for (int column = 1; column <= s.map_width; ++column) {
      const platform::Rect r = scale.squares(column, row, 1);
      shrink_into(picture, composed_square(s, set, column, row), r.x1, r.y1, shrink);
    }
  Canvas canvas(picture);
  // Ports come after zones so that a zone frame cannot cross out a port's number.
  draw_zones(canvas, s, scale);
  draw_ports(canvas, s, scale);
  return picture;
}

}  // namespace thalvane::contact
