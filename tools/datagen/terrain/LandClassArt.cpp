// The five pieces of full land. Each is mostly pure green, so the land
// texture shows, with the class's features drawn over it: grass tufts on the
// coastal plain, tree crowns in the forest, rounded hills, snow-capped peaks,
// and a town with an airstrip. Features keep clear of the square's edges, so
// pieces side by side do not cut a feature in half.
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "datagen/Paint.h"
#include "datagen/terrain/LandPieceArt.h"
#include "datagen/terrain/LandPieces.h"

namespace thalvane::datagen {
namespace {

constexpr Color kBlack{0, 0, 0};

struct Dot {
  int x, y, size;
};

// Light falls from the upper left: a shade from -1 (lit) to 1 (shadow).
double shade_of(double dx, double dy, double radius) { return (dx + dy) / (2 * radius); }

// The colour of one feature at (x, y), if the feature covers it.
using Feature = std::optional<Color> (*)(const Dot& d, int x, int y);

std::optional<Color> grass_tuft(const Dot& d, int x, int y) {
  const int dx = x - d.x, dy = y - d.y;
  if (dy < -d.size || dy > 0 || (dx != dy / 2 && dx != -dy / 2 && dx != 0)) return std::nullopt;
  return Color{78, 146, 52};
}

std::optional<Color> tree_crown(const Dot& d, int x, int y) {
  const double dx = x - d.x, dy = y - d.y, r = d.size;
  const double dist = std::sqrt(dx * dx + dy * dy);
  if (dist > r + 0.5) {
    const bool shadow = dx > 0 && dy > 0 && std::sqrt((dx - 2) * (dx - 2) + (dy - 2) * (dy - 2)) <= r;
    return shadow ? std::optional<Color>(Color{16, 64, 20}) : std::nullopt;
  }
  return mix(kBlack, Color{34, 104, 36}, 1.0 - 0.35 * shade_of(dx, dy, r) - (dist > r - 0.8 ? 0.25 : 0.0));
}

std::optional<Color> hill(const Dot& d, int x, int y) {
  const double dx = x - d.x, dy = y - d.y, r = d.size;
  if (dy > 0 || dx * dx + 2.2 * dy * dy > r * r) return std::nullopt;
  const bool rim = dx * dx + 2.2 * dy * dy > (r - 1.2) * (r - 1.2) || dy > -0.9;
  return rim ? Color{92, 84, 44} : mix(kBlack, Color{150, 140, 78}, 1.0 - 0.4 * (dx / r));
}

std::optional<Color> peak(const Dot& d, int x, int y) {
  const double dx = x - d.x, up = d.y - y, h = d.size;  // d is the foot's centre
  const double half = (h - up) * 0.8;
  if (up < 0 || up > h || std::abs(dx) > half) return std::nullopt;
  if (std::abs(dx) > half - 1) return Color{70, 66, 62};
  if (up > h * 0.62) return dx < 0 ? Color{240, 244, 248} : Color{196, 206, 220};
  return dx < 0 ? Color{164, 158, 150} : Color{116, 110, 104};
}

std::optional<Color> house(const Dot& d, int x, int y) {
  const int dx = x - d.x, dy = y - d.y, w = d.size;
  if (dx < 0 || dx >= w || dy < 0 || dy >= w) return std::nullopt;
  if (dy < w / 2) return dx < w / 2 ? Color{184, 70, 48} : Color{142, 50, 36};
  return dx == 0 || dx == w - 1 || dy == w - 1 ? Color{120, 108, 96} : Color{222, 210, 188};
}

// An airstrip across the lower part of the town square, with a centre line.
std::optional<Color> airstrip(int x, int y) {
  if (x < 4 || x > 37 || y < 27 || y > 33) return std::nullopt;
  if (y == 30 && x % 6 < 3 && x > 6 && x < 35) return Color{236, 236, 230};
  return y == 27 || y == 33 ? Color{92, 92, 88} : Color{128, 128, 122};
}

struct ClassArt {
  Feature feature;
  std::span<const Dot> dots;
};

constexpr Dot kTufts[] = {{7, 9, 3},   {20, 6, 2}, {33, 11, 3}, {12, 22, 2},
                          {27, 21, 3}, {6, 34, 3}, {18, 35, 2}, {34, 31, 3}};
constexpr Dot kTrees[] = {{9, 9, 5},   {22, 7, 4}, {33, 11, 5}, {14, 21, 5},
                          {28, 23, 5}, {8, 32, 4}, {20, 33, 5}, {33, 33, 4}};
constexpr Dot kHills[] = {{13, 17, 10}, {29, 15, 9}, {21, 33, 11}};
constexpr Dot kPeaks[] = {{14, 30, 22}, {28, 35, 20}, {31, 18, 12}};
constexpr Dot kHouses[] = {{6, 6, 6}, {15, 9, 5}, {24, 5, 6}, {32, 10, 5}, {9, 16, 5}, {20, 17, 6}, {30, 19, 5}};

const std::array<ClassArt, kLandClasses> kArt = {{
    {grass_tuft, kTufts},
    {tree_crown, kTrees},
    {hill, kHills},
    {peak, kPeaks},
    {house, kHouses},
}};

std::optional<Color> feature_at(int land_class, int x, int y) {
  const ClassArt& art = kArt[land_class];
  std::optional<Color> found;
  for (const Dot& d : art.dots)  // later features stand in front
    if (auto c = art.feature(d, x, y)) found = c;
  if (!found && land_class == kTown) return airstrip(x, y);
  return found;
}

}  // namespace

Bitmap land_class_picture(int land_class) {
  Bitmap piece(kPieceSide, kPieceSide, land_colors::kTexture);
  for (int y = 0; y < kPieceSide; ++y)
    for (int x = 0; x < kPieceSide; ++x)
      if (auto c = feature_at(land_class, x, y)) piece.set(x, y, c->pixel());
  return piece;
}

}  // namespace thalvane::datagen
