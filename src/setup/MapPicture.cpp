// Drawing the map picture square by square from the decoded cells.
#include "setup/MapPicture.h"

#include <string>

#include "world/CellCode.h"

namespace thalvane {

namespace {

using platform::Color;
namespace colors = platform::colors;

// Draws a map as small filled squares over a blue sea on a black ground. The geometry picks the
// scale and centres the map, and draw_map_picture then paints from back to front: black square,
// sea, land and ports, and last the size text, so that no square covers it.
constexpr int kLargeScale = 5, kSmallScale = 3;
constexpr int kSizeTextX = 240, kSizeTextY = 280;
constexpr int kSizeTextPoints = 11;  // times the text scale, 1 on our 96-dpi surface

bool is_players_port(int kind) { return kind == 1 || kind == 3; }
bool is_computers_port(int kind) { return kind == 2 || kind == 4; }

// The colour a square is filled in, or none for open sea.
bool square_colour(const CellDescription& cell, Color& colour) {
  // Ports are asked for before land, so a port square on land gets its owner's colour and not
  // green.
  if (is_players_port(cell.port_kind))
    colour = colors::navy;
  else if (is_computers_port(cell.port_kind))
    colour = colors::red;
  else if (cell.land)
    colour = colors::green;
  else
    return false;
  return true;
}

void draw_square(platform::Canvas& canvas, platform::Rect r, const CellDescription& cell) {
  Color colour;
  // Open sea returns before pen and brush are touched; the blue already painted there shows
  // through.
  if (!square_colour(cell, colour)) return;
  // Land is outlined in its own colour and so looks seamless; a port of any kind gets the yellow
  // outline.
  canvas.pen = {cell.port_kind != 0 ? colors::yellow : colour, 1};
  canvas.brush = {colour};
  canvas.rectangle(r);
}

}  // namespace

MapPictureGeometry map_picture_geometry(int width, int height) {
  // Both sides must fit: 60 x 60 squares take 300 pixels and get scale 5, while 61 x 40 would need
  // 305 and gets 3, with left (300 - 183) / 2 = 58 and top (300 - 120) / 2 = 90.
  const bool large_fits = width * kLargeScale <= kMapPictureSize && height * kLargeScale <= kMapPictureSize;
  const int scale = large_fits ? kLargeScale : kSmallScale;
  return {scale, (kMapPictureSize - width * scale) / 2, (kMapPictureSize - height * scale) / 2};
}

void draw_map_picture(platform::Canvas& canvas, int x, int y, const GameState& s) {
  const int w = s.map_width, h = s.map_height;
  const MapPictureGeometry at = map_picture_geometry(w, h);
  canvas.brush = {colors::black};
  canvas.fill_rect(platform::rect_at(x, y, kMapPictureSize, kMapPictureSize));
  const int left = x + at.left, top = y + at.top;
  canvas.brush = {colors::blue};
  canvas.fill_rect(platform::rect_at(left, top, w * at.scale, h * at.scale));
  // Map squares count from 1, hence the m - 1 and n - 1 in the pixel position; the capacity test
  // keeps the grid index in range whatever size the state gives.
  for (int m = 1; m <= w && m <= kMapCapacity; ++m) {
    for (int n = 1; n <= h && n <= kMapCapacity; ++n) {
      if (s.grid[m][n] == 0) continue;
      const platform::Rect square =
          platform::rect_at(left + (m - 1) * at.scale, top + (n - 1) * at.scale, at.scale, at.scale);
      draw_square(canvas, square, decode_cell(s, m, n));
    }
  }
  canvas.font = platform::font_points("Arial", kSizeTextPoints, true, colors::yellow);
  // Set again because draw_square leaves the brush in the colour of the last square drawn.
  canvas.brush = {colors::black};
  canvas.text_out(x + kSizeTextX, y + kSizeTextY, std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace thalvane
