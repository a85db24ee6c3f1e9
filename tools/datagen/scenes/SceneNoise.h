// Deterministic chance for the painted scenes: a small generator of numbers
// and smooth value noise with its fractal sums. Same seed, same picture.
#pragma once

#include <array>
#include <cstdint>

namespace thalvane::datagen::scene {

// A mixing hash of 32 bits.
std::uint32_t hash32(std::uint32_t x);
// A seed made from a name, so that every picture has its own.
std::uint32_t seed_of(const char* name);

// Numbers drawn one after the other from a seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(hash32(seed) | 1u) {}
  std::uint32_t next();
  // 0 <= value < 1.
  float unit() { return float(next() >> 8) * (1.f / 16777216.f); }
  float range(float low, float high) { return low + (high - low) * unit(); }

 private:
  std::uint32_t state_;
};

// Value noise on a 256 x 256 lattice that repeats; smooth, 0..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float value(float x, float y) const;
  // octaves of value noise, each at twice the frequency and gain times the
  // weight of the last, normalised to 0..1.
  float fbm(float x, float y, int octaves, float gain = 0.5f) const;
  // One-dimensional noise along a line (profiles of hills, ripples).
  float line(float x, int octaves = 4) const { return fbm(x, 17.31f, octaves); }

 private:
  std::array<float, 256 * 256> lattice_;
};

}  // namespace thalvane::datagen::scene
