// The four naval ensigns of the period, as colour functions over the flag
// (u across from the hoist, v down, both 0..1) sampled 4 x 4 per pixel
// (2 x 2 for the small ones, to keep their few pixels crisp):
// the United States' stars and stripes, Germany's war ensign drawn with no
// emblem but its plain cross (black-white-red bands in the canton), the
// British White Ensign and Japan's rising sun ensign. Large flags at 52 x 33,
// small ones at 17 x 12, each with a thin grey edge.
#include <cmath>
#include <numbers>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr Color kWhite{250, 250, 250};
constexpr Color kRed{200, 16, 46};
constexpr Color kBlue{10, 40, 110};
constexpr Color kBlack{16, 16, 16};
constexpr Color kEdge{96, 96, 96};

Color usa(double u, double v) {
  if (u < 0.4 && v < 7.0 / 13.0) {
    const double su = u / 0.4 * 8, sv = v / (7.0 / 13.0) * 6;  // 8 x 6 stars
    const double du = su - std::floor(su) - 0.5, dv = sv - std::floor(sv) - 0.5;
    return du * du + dv * dv < 0.09 ? kWhite : kBlue;
  }
  return int(v * 13) % 2 == 0 ? kRed : kWhite;
}

// A white field with an off-centre plain black cross; the upper hoist
// quarter holds black, white and red bands.
Color germany(double u, double v) {
  const double cu = 0.36, cv = 0.5, arm = 0.09;
  if (std::abs(u - cu) * 1.6 < arm || std::abs(v - cv) < arm) return kBlack;
  const double canton_bottom = cv - arm;
  if (u < cu - arm / 1.6 && v < canton_bottom) return v < canton_bottom / 3 ? kBlack : v < canton_bottom * 2 / 3 ? kWhite : kRed;
  return kWhite;
}

// The union flag in the canton, x across 0..2, y down 0..1: the red cross
// edged white over the white saltire, whose red stripes are counterchanged.
Color union_flag(double x, double y) {
  if (std::abs(x - 1) < 0.1 || std::abs(y - 0.5) < 0.1) return kRed;
  if (std::abs(x - 1) < 0.167 || std::abs(y - 0.5) < 0.167) return kWhite;
  const double along = 2 / std::sqrt(5.0);
  const double s1 = (y - x / 2) * along, s2 = (y - (1 - x / 2)) * along;  // signed, positive below
  const double r1 = x < 1 ? s1 : -s1, r2 = x < 1 ? -s2 : s2;
  if ((r1 > 0 && r1 < 0.067) || (r2 > 0 && r2 < 0.067)) return kRed;
  if (std::abs(s1) < 0.1 || std::abs(s2) < 0.1) return kWhite;
  return kBlue;
}

Color britain(double u, double v) {
  if (u < 0.5 && v < 0.5) return union_flag(u * 4, v * 2);
  if (std::abs(u - 0.5) * 1.6 < 0.07 || std::abs(v - 0.5) < 0.08) return kRed;
  return kWhite;
}

// A red disc a little toward the hoist with sixteen rays.
Color japan(double u, double v) {
  const double x = (u - 0.45) * 1.5, y = v - 0.5;
  const double r = std::hypot(x, y);
  if (r < 0.2) return kRed;
  const double angle = std::atan2(y, x) / (2 * std::numbers::pi) * 16;
  return angle - std::floor(angle) < 0.5 ? kRed : kWhite;
}

using FlagColour = Color (*)(double, double);
constexpr FlagColour kNations[] = {usa, germany, britain, japan};

// samples: samples per side of a pixel.
void draw_flag(Bitmap& tile, FlagColour colour, int samples) {
  const int w = tile.width(), h = tile.height(), n = samples * samples;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int r = 0, g = 0, b = 0;
      for (int s = 0; s < n; ++s) {
        const Color c = colour((x + (s % samples + 0.5) / samples) / w, (y + (s / samples + 0.5) / samples) / h);
        r += c.r, g += c.g, b += c.b;
      }
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      put(tile, x, y, edge ? kEdge : Color{std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n)});
    }
}

}  // namespace

void generate_flags(const DataTree& tree) {
  write_bmp(tree, "BMP/ZASTAVE.BMP", grid_sheet(4, 1, 52, 33, [](Bitmap& tile, int k) { draw_flag(tile, kNations[k], 4); }));
  write_bmp(tree, "BMP/MR_MZAS.BMP", grid_sheet(4, 1, 17, 12, [](Bitmap& tile, int k) { draw_flag(tile, kNations[k], 2); }));
}

}  // namespace thalvane::datagen
