// The land texture laid under every land piece: a 252 x 252 picture (six by
// six squares) of jungle and bush with clearings of dry grass and bare rock,
// built from noise that repeats every 252 pixels so that it tiles without a
// seam across any number of squares.
#include <algorithm>
#include <cmath>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr int kSide = 252;
constexpr Color kJungle{34, 92, 40};
constexpr Color kCanopy{58, 120, 48};
constexpr Color kGrass{138, 146, 78};
constexpr Color kRock{128, 120, 104};

Color land_at(int x, int y) {
  const double broad = tiled_noise(x, y, kSide, 42, 11);   // where clearings lie
  const double mid = tiled_noise(x, y, kSide, 14, 12);     // clumps of trees
  const double fine = tiled_noise(x, y, kSide, 3, 13);     // leaves
  const double rock = tiled_noise(x, y, kSide, 21, 14);
  Color c = mix(kJungle, kCanopy, std::clamp(mid * 1.4 - 0.2, 0.0, 1.0));
  if (broad > 0.62) c = mix(c, kGrass, std::min(1.0, (broad - 0.62) * 6));
  if (rock > 0.74) c = mix(c, kRock, std::min(1.0, (rock - 0.74) * 8));
  return shade(c, int(std::lround((fine - 0.5) * 30)));
}

}  // namespace

void generate_land_texture(const DataTree& tree) {
  Bitmap land(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) put(land, x, y, land_at(x, y));
  write_bmp(tree, "BMP/jungleMEGA.BMP", land);
}

}  // namespace thalvane::datagen
