// Colour, noise and shape helpers of the picture generators.
#include "datagen/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

// Rounds to nearest and clamps, so callers may overshoot: 259.6 becomes 255 and -3 becomes 0. The
// bounds are long because lround returns long and std::clamp needs one type.
std::uint8_t channel(double v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

double smooth(double t) { return t * t * (3 - 2 * t); }

// The % operator keeps the sign of v, so n is added before the second %: wrap(-1, 7) goes -1, 6,
// 6. n must be positive.
int wrap(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

Color mix(Color a, Color b, double t) {
  return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

// Channels clamp separately, so strong shading can shift the hue: (250, 100, 0) with 20 becomes
// (255, 120, 20).
Color shade(Color c, int amount) { return {channel(c.r + amount), channel(c.g + amount), channel(c.b + amount)}; }

// The substitutes differ by one or two steps, too little to see but enough for exact comparisons
// such as the mask test in blit.
Color ink(Color c) {
  if (c == platform::colors::white) return {254, 254, 254};
  if (c == platform::colors::green) return {0, 130, 0};
  return c;
}

double hash01(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Dividing by the largest 24-bit value makes 1.0 reachable, unlike lattice_value, which stays
  // below it.
  return double(h & 0xFFFFFFu) / double(0xFFFFFF);
}

double tiled_noise(double x, double y, int period, int cell, int seed) {
  // Number of lattice cells before the pattern repeats: 42 / 6 = 7. The division drops any
  // remainder, so period 40 with cell 6 would repeat after 36 pixels and leave a seam.
  const int n = std::max(1, period / std::max(1, cell));
  const double gx = x / cell, gy = y / cell;
  const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  const double tx = smooth(gx - x0), ty = smooth(gy - y0);
  // Wrapping the indices closes the pattern: with n = 7 the right neighbour of cell 6 is cell 0,
  // so x = 42 gives the same value as x = 0.
  auto at = [&](int i, int j) { return hash01(wrap(i, n), wrap(j, n), seed); };
  const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

double ragged_distance(int x, int y, Vec c, double rx, double ry, int seed) {
  const double d = std::hypot((x + 0.5 - c.x) / rx, (y + 0.5 - c.y) / ry);
  // The divisor runs from 0.75 to 1.25 with the noise, so the edge, where the result is 1, wanders
  // between those fractions of the radii.
  return d / (0.75 + 0.5 * tiled_noise(x, y, 42, 6, seed));
}

// Clips and applies ink, so the shape functions can loop past the bitmap's edge and pass any
// colour.
void put(Bitmap& b, int x, int y, Color c) {
  if (b.contains(x, y)) b.set(x, y, ink(c).pixel());
}

void fill_rect(Bitmap& b, int x, int y, int width, int height, Color c) {
  for (int j = y; j < y + height; ++j)
    for (int i = x; i < x + width; ++i) put(b, i, j, c);
}

// For each pixel row, collects where the edges cross the line through the pixel centres and fills
// between pairs of crossings. Corners may be listed in either direction and may lie off the
// bitmap.
void fill_polygon(Bitmap& b, const std::vector<Vec>& points, Color c) {
  const std::size_t n = points.size();
  for (int y = 0; y < b.height(); ++y) {
    const double cy = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < n; ++i) {
      const Vec p = points[i], q = points[(i + 1) % n];
      // Counting one end as inclusive makes a corner exactly on the line count once when the
      // outline passes through it. Level edges fail the test, so the division never sees q.y equal
      // to p.y, and a closed outline gives an even number of crossings.
      if ((p.y <= cy) != (q.y <= cy)) xs.push_back(p.x + (cy - p.y) / (q.y - p.y) * (q.x - p.x));
    }
    std::sort(xs.begin(), xs.end());
    // A span takes centres from its left crossing up to, but not including, its right one: 2.3 to
    // 5.5 paints 2, 3 and 4. Shapes sharing an edge therefore do not both paint a centre that lies
    // on it.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int x = int(std::ceil(xs[k] - 0.5)); x + 0.5 < xs[k + 1]; ++x) put(b, x, y, c);
  }
}

void fill_ellipse(Bitmap& b, Vec centre, double rx, double ry, Color c) {
  if (rx <= 0 || ry <= 0) return;
  // The extra pixel on each side makes up for int() cutting towards zero; the test on the centre
  // decides what is painted.
  for (int y = int(centre.y - ry) - 1; y <= int(centre.y + ry) + 1; ++y)
    for (int x = int(centre.x - rx) - 1; x <= int(centre.x + rx) + 1; ++x) {
      const double dx = (x + 0.5 - centre.x) / rx, dy = (y + 0.5 - centre.y) / ry;
      if (dx * dx + dy * dy <= 1.0) put(b, x, y, c);
    }
}

void line(Bitmap& b, Vec from, Vec to, double width, Color c) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  // A line without length has no direction to divide by, so it becomes a dot of the line's width.
  if (length == 0) return fill_ellipse(b, from, width / 2, width / 2, c);
  // The normal scaled to half the width: from (0, 0) to (10, 0) at width 2 it is (0, 1), giving a
  // rectangle from y = -1 to y = 1 with square ends that do not reach past the end points.
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  fill_polygon(b, {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}}, c);
}

// Copies raw pixel values without ink, so background white and land green in the picture arrive
// unchanged.
void blit(Bitmap& b, const Bitmap& picture, int x, int y, bool masked) {
  for (int j = 0; j < picture.height(); ++j)
    for (int i = 0; i < picture.width(); ++i) {
      const std::uint32_t p = picture.at(i, j);
      if (masked && p == platform::colors::white.pixel()) continue;
      if (b.contains(x + i, y + j)) b.set(x + i, y + j, p);
    }
}

// The artist gets a bitmap of its own with (0, 0) at its corner, so drawing with put cannot spill
// into a neighbouring tile.
Bitmap drawn_tile(int width, int height, int k, const TileArtist& draw) {
  Bitmap tile(width, height);
  draw(tile, k);
  return tile;
}

Bitmap grid_sheet(int columns, int rows, int width, int height, const TileArtist& draw) {
  // The last column and row have no gap after them: 3 columns of width 10 need 11 * 3 - 1 = 32
  // pixels, with tiles starting at 0, 11 and 22.
  Bitmap sheet((width + 1) * columns - 1, (height + 1) * rows - 1);
  for (int k = 0; k < columns * rows; ++k)
    blit(sheet, drawn_tile(width, height, k, draw), (width + 1) * (k % columns), (height + 1) * (k / columns));
  return sheet;
}

void write_bmp(const DataTree& tree, std::string_view relative, const Bitmap& picture) {
  tree.write(relative, platform::encode_bmp(picture));
}

}  // namespace thalvane::datagen
