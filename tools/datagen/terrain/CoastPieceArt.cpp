// The coast pieces. Each piece is drawn as four quadrants; a quadrant's coast
// depends only on its two sides and the diagonal between them, which is the
// same information the neighbouring pieces have about that corner. Every coast
// line lies a fixed inset from its side of the square, bent by a wobble that
// vanishes at the square's corners, so coasts meet their neighbours' exactly
// wherever they cross from one square into the next.
#include <algorithm>
#include <cmath>

#include "datagen/sounds/Synth.h"
#include "datagen/terrain/LandPieceArt.h"
#include "datagen/terrain/LandPieces.h"
#include "datagen/terrain/SeaColours.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;
using platform::Color;

constexpr double kSide = kPieceSide;
constexpr double kInset = 8.0;         // coast line from the square's sea side
constexpr double kOuterRadius = 10.0;  // rounding of a cape
constexpr double kInnerRadius = 5.0;   // rounding of a bay corner
constexpr double kFarInland = 100.0;

constexpr Color kDrySand{212, 194, 138};
constexpr Color kWetSand{172, 152, 102};

enum Side { kSideNorth, kSideEast, kSideSouth, kSideWest };

// The wobble of one side's coast line at position t (0..42) along it: a sum of
// whole half-waves, so it is 0 at both corners.
double wobble(Side side, double t) {
  struct Wave {
    double amplitude, half_waves;
  };
  static constexpr Wave kWaves[4][2] = {
      {{1.6, 2}, {0.7, 5}}, {{-1.3, 3}, {0.6, 7}}, {{1.2, 1}, {-0.8, 4}}, {{-1.5, 2}, {0.7, 6}}};
  double w = 0;
  for (const Wave& wave : kWaves[side]) w += wave.amplitude * synth::sine(wave.half_waves * t / (2 * kSide));
  return w;
}

// How far (x, y) lies on the land side of one side's coast line.
double beyond_line(Side side, double x, double y) {
  switch (side) {
    case kSideNorth:
      return y - (kInset + wobble(side, x));
    case kSideSouth:
      return kSide - (kInset + wobble(side, x)) - y;
    case kSideWest:
      return x - (kInset + wobble(side, y));
    case kSideEast:
      return kSide - (kInset + wobble(side, y)) - x;
  }
  return 0;
}

// Both a and b inside, with the corner where they meet rounded off.
double rounded_both(double a, double b, double radius) {
  if (a >= radius || b >= radius) return std::min(a, b);
  const double da = radius - a, db = radius - b;
  return radius - std::sqrt(da * da + db * db);
}

// The signed distance to the coast at pixel centre (x, y): positive on land.
double coast_field(std::uint8_t mask, double x, double y) {
  const bool east = x >= kSide / 2, south = y >= kSide / 2;
  const Side across = south ? kSideSouth : kSideNorth;  // the side above or below
  const Side along = east ? kSideEast : kSideWest;      // the side left or right
  static constexpr std::uint8_t kDiagonal[2][2] = {{kNorthWest, kSouthWest}, {kNorthEast, kSouthEast}};
  const bool land_across = mask & (south ? kSouth : kNorth);
  const bool land_along = mask & (east ? kEast : kWest);
  const bool land_diagonal = mask & kDiagonal[east][south];
  const double a = beyond_line(across, x, y), b = beyond_line(along, x, y);
  if (land_across && land_along) return land_diagonal ? kFarInland : -rounded_both(-a, -b, kInnerRadius);
  if (land_across) return b;
  if (land_along) return a;
  return rounded_both(a, b, kOuterRadius);
}

// A fixed scatter for breaking up the outer edge of the shallows.
bool stipple(int x, int y) { return ((x * 7 + y * 13) ^ (x * y)) % 3 == 0; }

Color coast_color(double s, int x, int y) {
  if (s >= 3.5) return land_colors::kTexture;
  if (s >= 1.3) return kDrySand;
  if (s >= 0) return kWetSand;
  if (s >= -1.4) return sea::kFoam;
  if (s >= -3.6 || (s >= -5.0 && stipple(x, y))) return sea::kShallow;
  return land_colors::kTransparent;
}

}  // namespace

Bitmap coast_picture(std::uint8_t mask) {
  Bitmap piece(kPieceSide, kPieceSide);
  for (int y = 0; y < kPieceSide; ++y)
    for (int x = 0; x < kPieceSide; ++x)
      piece.set(x, y, coast_color(coast_field(mask, x + 0.5, y + 0.5), x, y).pixel());
  return piece;
}

}  // namespace thalvane::datagen
