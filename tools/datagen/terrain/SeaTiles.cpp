// The sea and background tiles: open sea, radar cover and sonar cover, each
// a colour with a gentle swell that repeats every 42 pixels, so squares join
// without seams. The strategic versions, shown at 21 or 30 pixels, carry a
// broader, calmer pattern that survives the shrinking.
#include <cmath>
#include <numbers>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"
#include "datagen/terrain/SeaColours.h"

namespace thalvane::datagen {
namespace {

struct SeaTile {
  Color base;
  int cell;        // noise lattice cell, a divisor of 42
  double texture;  // how far the colour moves with the swell
  int seed;
};

// Index by tile number: 0 open sea, 1 radar, 2 sonar (tactical); 3 sonar,
// 4 radar, 5 open sea, 6 radar of 24-square maps (strategic).
const SeaTile kTiles[] = {
    {sea::kOpen, 7, 22, 1},  {sea::kRadar, 7, 22, 2}, {sea::kSonar, 7, 22, 3}, {sea::kSonar, 21, 12, 4},
    {sea::kRadar, 21, 12, 5}, {sea::kOpen, 21, 12, 6}, {sea::kRadar, 14, 12, 7},
};

void draw_sea(Bitmap& tile, const SeaTile& s) {
  constexpr double kTurn = 2 * std::numbers::pi / 42;
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double swell = std::sin(kTurn * (2 * x + y)) * 0.3 + std::sin(kTurn * (x - 3 * y)) * 0.2;
      const double n = tiled_noise(x, y, 42, s.cell, s.seed) - 0.5 + swell * 0.5;
      put(tile, x, y, shade(s.base, int(std::lround(n * s.texture))));
    }
}

}  // namespace

void generate_sea_tiles(const DataTree& tree) {
  write_bmp(tree, "BMP/MR_POZ.BMP", grid_sheet(7, 1, 42, 42, [](Bitmap& tile, int k) { draw_sea(tile, kTiles[k]); }));
}

}  // namespace thalvane::datagen
