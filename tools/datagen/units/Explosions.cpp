// The explosion frames, 42 x 42 on white (transparent), drawn over a unit:
// row 0 a hit, a fireball that grows and turns to smoke; row 1 a sinking,
// the hull tipping bow-up and going under into churned water with spray
// until only foam is left; row 2 a shell splash rising and falling, for a
// shot into open water.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"
#include "datagen/terrain/SeaColours.h"

namespace thalvane::datagen {
namespace {

constexpr Vec kCentre{21, 21};
constexpr Color kFire[] = {{255, 250, 200}, {255, 206, 40}, {244, 120, 0}, {178, 44, 8}};
constexpr Color kSmoke{84, 78, 76};
constexpr Color kHull{52, 54, 60};

struct Blast {
  double radius, smoke;  // smoke: the outer share of the ball that is smoke
};
constexpr Blast kBlasts[] = {{7, 0}, {12, 0.1}, {17, 0.35}, {19, 0.75}};

void fireball(Bitmap& t, Vec c, const Blast& b, int seed) {
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = ragged_distance(x, y, c, b.radius, b.radius, seed);
      if (d >= 1) continue;
      const Color fire = kFire[std::min(3, int(d * 4))];
      put(t, x, y, d > 1 - b.smoke ? shade(kSmoke, int((tiled_noise(x, y, 42, 3, seed + 1) - 0.5) * 40)) : fire);
    }
}

// Churned water over the square where the ship goes down: sea colour
// streaked with foam, with a ragged edge.
void churn(Bitmap& t, Vec c, double radius, int seed) {
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double d = ragged_distance(x, y, c, radius, radius * 0.8, seed);
      if (d >= 1) continue;
      const double n = tiled_noise(x, y, 42, 3, seed + 1);
      put(t, x, y, n > 0.68 || d > 0.9 ? sea::kFoam : mix(sea::kOpen, sea::kFoam, 0.15 + 0.2 * n));
    }
}

void spray(Bitmap& t, Vec base, double height, double width, int seed) {
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x) {
      const double up = (base.y - (y + 0.5)) / height, across = std::abs(x + 0.5 - base.x) / (width * (1 - 0.5 * up));
      if (up > 0 && up < 1 && across < 1 && tiled_noise(x, y, 42, 2, seed) > 0.3 + 0.5 * up)
        put(t, x, y, mix(sea::kFoam, {150, 190, 220}, across * 0.6));
    }
}

// The hull tipped bow-up by angle (radians) about its stern end.
void hull(Bitmap& t, Vec stern, double length, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto at = [&](double a, double b) { return Vec{stern.x + a * c + b * s, stern.y - a * s + b * c}; };
  fill_polygon(t, {at(0, -3), at(length - 6, -3), at(length, 0), at(length - 6, 3), at(0, 3)}, kHull);
  fill_polygon(t, {at(length * 0.35, -3), at(length * 0.6, -3), at(length * 0.55, -7), at(length * 0.4, -7)}, shade(kHull, 20));
}

struct Sinking {
  double angle, drop;  // the hull's tilt and how far it has gone down
  double churn;        // the radius of the churned water, 0 for none
};
constexpr Sinking kSinkings[] = {{0.2, 0, 0}, {0.5, 3, 12}, {0.9, 6, 16}, {0, 0, 19}};

void sinking(Bitmap& t, int f) {
  const Sinking s = kSinkings[f];
  if (f < 3) hull(t, {8, 30 + s.drop}, 30, s.angle);
  if (s.churn > 0) churn(t, {f == 3 ? 21.0 : 14.0, f == 3 ? 21.0 : 30.0}, s.churn, 40 + f);
  if (f == 0) fireball(t, {18, 22}, {7, 0.3}, 40);
  if (f == 1 || f == 2) spray(t, {16, 30}, 8 + 4 * f, 10, 44 + f);
  if (f == 3)
    for (int r = 4; r <= 16; r += 6)
      for (int a = 0; a < 48; ++a)
        if (hash01(r, a, 43) > 0.4) put(t, int(21 + r * std::cos(a / 7.64)), int(21 + r * std::sin(a / 7.64)), sea::kFoam);
}

constexpr double kSplashHeights[] = {12, 26, 34, 20};

void splash(Bitmap& t, int f) {
  spray(t, {21, 36}, kSplashHeights[f], f == 3 ? 9 : 5 + f, 50 + f);
  fill_ellipse(t, {21, 36}, 8 + 2 * f, 3, sea::kFoam);
}

void frame(Bitmap& t, int k) {
  if (k < 4) return fireball(t, kCentre, kBlasts[k], 20 + k);
  if (k < 8) return sinking(t, k - 4);
  splash(t, k - 8);
}

}  // namespace

void generate_explosions(const DataTree& tree) { write_bmp(tree, "BMP/MR_BUM.BMP", grid_sheet(4, 3, 42, 42, frame)); }

}  // namespace thalvane::datagen
