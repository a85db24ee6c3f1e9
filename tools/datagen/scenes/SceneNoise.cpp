// Hashes, the number generator and value noise.
#include "datagen/scenes/SceneNoise.h"

#include <cmath>

namespace thalvane::datagen::scene {

// Turns seeds into repeatable numbers. hash32 scatters neighbouring inputs, and both the start of
// Dice and the cells of the lattice come from it. The lattice is filled once; value blends four of
// its cells and fbm sums octaves of value, so noise depends on position alone, while what Dice
// returns depends on how many draws came before.
std::uint32_t hash32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

std::uint32_t seed_of(const char* name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (; *name; ++name) h = (h ^ std::uint8_t(*name)) * 16777619u;
  return hash32(h);
}

std::uint32_t Dice::next() {
  // These shifts lead to 0 only from 0, and the constructor sets the lowest bit, so the sequence
  // cannot get stuck there.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

Noise::Noise(std::uint32_t seed) {
  for (std::uint32_t i = 0; i < lattice_.size(); ++i)
    lattice_[i] = float(hash32(i * 0x9E3779B9u + seed) >> 8) * (1.f / 16777216.f);
}

float Noise::value(float x, float y) const {
  const float fx = std::floor(x), fy = std::floor(y);
  // The mask wraps negative cells too: -1 & 255 is 255.
  const int ix = int(fx) & 255, iy = int(fy) & 255;
  const int jx = (ix + 1) & 255, jy = (iy + 1) & 255;
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = lattice_[iy * 256 + ix], b = lattice_[iy * 256 + jx];
  const float c = lattice_[jy * 256 + ix], d = lattice_[jy * 256 + jx];
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Noise::fbm(float x, float y, int octaves, float gain) const {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += value(x, y) * weight;
    total += weight;
    weight *= gain;
    // Each octave is turned and shifted so that the lattices do not line up.
    const float nx = x * 1.6f - y * 1.2f + 31.7f, ny = x * 1.2f + y * 1.6f + 11.3f;
    x = nx;
    y = ny;
  }
  return sum / total;
}

}  // namespace thalvane::datagen::scene
