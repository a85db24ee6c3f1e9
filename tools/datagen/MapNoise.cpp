// Value noise: hashed lattice values, blended with a smooth step.
#include "datagen/MapNoise.h"

#include <cmath>

namespace thalvane::datagen {
namespace {

// Each step, a shift-xor or a multiplication by an odd constant, can be undone modulo 2^32, so two
// different inputs never give the same output. Unsigned arithmetic makes the overflow well
// defined.
std::uint32_t mix_bits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double smooth_step(double t) { return t * t * (3 - 2 * t); }
double blend(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// Hashing y with the seed before x is mixed in keeps (x, y) and (y, x) from sharing a pattern.
// Negative coordinates wrap to large unsigned values and need no special case.
double lattice_value(int x, int y, std::uint32_t seed) {
  const std::uint32_t h = mix_bits(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                                   mix_bits(static_cast<std::uint32_t>(y) * 0x85EBCA77u ^ seed));
  // The top 24 bits divided by 2^24 are exact in a double and reach at most 16777215 / 16777216,
  // so the result stays below 1; Scatter::place relies on that bound.
  return (h >> 8) / 16777216.0;
}

double value_noise(double x, double y, double scale, std::uint32_t seed) {
  const double fx = x / scale, fy = y / scale;
  // Rounding down, not towards zero, keeps the fraction in 0..1 west and north of the origin: x =
  // -1 at scale 4 gives fx = -0.25, cell -1 and fraction 0.75. The scale must not be zero.
  const double cx = std::floor(fx), cy = std::floor(fy);
  const int ix = static_cast<int>(cx), iy = static_cast<int>(cy);
  const double tx = smooth_step(fx - cx), ty = smooth_step(fy - cy);
  const double top = blend(lattice_value(ix, iy, seed), lattice_value(ix + 1, iy, seed), tx);
  const double bottom = blend(lattice_value(ix, iy + 1, seed), lattice_value(ix + 1, iy + 1, seed), tx);
  return blend(top, bottom, ty);
}

double coast_noise(double x, double y, std::uint32_t seed) {
  const double broad = value_noise(x, y, 4.0, seed);
  // The changed seed gives the fine octave a lattice of its own; with the same seed both octaves
  // would read the same values and agree at the origin.
  const double fine = value_noise(x, y, 1.7, seed ^ 0x5BD1E995u);
  // The weights add up to 1, so the sum stays in [0, 1) before it is stretched to [-1, 1); 0.5 in
  // both octaves gives 0.
  return 2 * (0.65 * broad + 0.35 * fine) - 1;
}

}  // namespace thalvane::datagen
