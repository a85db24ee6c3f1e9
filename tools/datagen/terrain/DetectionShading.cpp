// The detection shading laid over land squares inside a detection range: a
// light diagonal hatching on white (transparent). Each version is made for
// the size it is shown at, so its lines survive the strategic views'
// shrinking to 30 and 21 pixels.
#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr Color kHatch{150, 214, 236};

struct Hatching {
  int period, width;
};

// Tactical view, strategic view of a 24-square map, other strategic views.
constexpr Hatching kHatchings[] = {{5, 1}, {7, 2}, {6, 2}};

void draw_hatching(Bitmap& tile, int k) {
  const Hatching h = kHatchings[k];
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x)
      if ((x + y) % h.period < h.width) put(tile, x, y, kHatch);
}

}  // namespace

void generate_detection_shading(const DataTree& tree) {
  write_bmp(tree, "BMP/MR_SARA.BMP", grid_sheet(3, 1, 42, 42, draw_hatching));
}

}  // namespace thalvane::datagen
