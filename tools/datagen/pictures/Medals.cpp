// The six medals, 70 x 100 on white (transparent): a striped ribbon and a
// pendant, gold for a major victory, silver for a victory and bronze for a
// minor one (columns 0..2). Row 0, for the United States and Great Britain,
// hangs a five-pointed star from a blue-white-red ribbon; row 1, for Germany
// and Japan, a round sunburst from a red-white-black ribbon.
#include <cmath>
#include <numbers>
#include <vector>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr int kWidth = 70, kHeight = 100;

struct Metal {
  Color light, dark;
};
constexpr Metal kMetals[] = {{{240, 200, 70}, {160, 112, 20}}, {{214, 218, 226}, {122, 128, 140}}, {{206, 136, 80}, {120, 70, 34}}};

const std::vector<Color> kRibbons[] = {
    {{20, 40, 120}, {20, 40, 120}, {250, 250, 250}, {200, 20, 40}, {250, 250, 250}, {20, 40, 120}, {20, 40, 120}},
    {{180, 20, 30}, {180, 20, 30}, {250, 250, 250}, {24, 24, 24}, {250, 250, 250}, {180, 20, 30}, {180, 20, 30}},
};

void ribbon(Bitmap& t, const std::vector<Color>& stripes) {
  const int n = int(stripes.size()), left = 17, width = 36;
  for (int y = 2; y < 38; ++y)
    for (int x = left; x < left + width; ++x) put(t, x, y, stripes[(x - left) * n / width]);
  fill_rect(t, left, 2, width, 1, {90, 90, 90});
  fill_rect(t, left, 37, width, 1, {90, 90, 90});
  fill_rect(t, 33, 38, 4, 6, {150, 150, 150});  // the ring
}

std::vector<Vec> star_points(Vec c, double outer, double inner) {
  std::vector<Vec> p;
  for (int k = 0; k < 10; ++k) {
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5, r = k % 2 ? inner : outer;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

void star_pendant(Bitmap& t, const Metal& m) {
  const Vec c{35, 70};
  fill_polygon(t, star_points(c, 27, 11.5), m.dark);
  fill_polygon(t, star_points({c.x - 0.8, c.y - 0.8}, 24.5, 10), m.light);
  fill_ellipse(t, c, 6, 6, m.dark);
  fill_ellipse(t, c, 4.5, 4.5, m.light);
}

void sun_pendant(Bitmap& t, const Metal& m) {
  const Vec c{35, 71};
  for (int k = 0; k < 16; ++k) {
    const double a = k * std::numbers::pi / 8;
    line(t, c, {c.x + 26 * std::cos(a), c.y + 26 * std::sin(a)}, k % 2 ? 3 : 5, m.dark);
  }
  fill_ellipse(t, c, 18, 18, m.dark);
  fill_ellipse(t, {c.x - 0.7, c.y - 0.7}, 16, 16, m.light);
  fill_ellipse(t, c, 8, 8, m.dark);
  fill_ellipse(t, c, 6.5, 6.5, m.light);
}

void medal(Bitmap& t, int row, int column) {
  ribbon(t, kRibbons[row]);
  (row == 0 ? star_pendant : sun_pendant)(t, kMetals[column]);
}

}  // namespace

void generate_medals(const DataTree& tree) {
  Bitmap sheet(220, 410);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) blit(sheet, drawn_tile(kWidth, kHeight, 0, [&](Bitmap& t, int) { medal(t, j, i); }), 71 * i, 101 * j);
  write_bmp(tree, "BMP/MR_MED.BMP", sheet);
}

}  // namespace thalvane::datagen
