// The game's random generator: one 32-bit seed per game, a linear
// congruential step (seed * 134775813 + 1 mod 2^32). A draw below n returns
// (seed * n) div 2^32, a fraction seed / 2^32. Each Game owns one, so games
// in parallel threads never disturb each other.
#pragma once

#include <cstdint>

namespace thalvane {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : seed_(seed) {}

  // A number 0..n-1; 0 when n is 0 or negative.
  std::int32_t below(std::int32_t n) {
    step();
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
  }
  // A fraction in [0, 1).
  double fraction() {
    step();
    return static_cast<double>(seed_) / 4294967296.0;
  }
  // Re-seeds from the clock's time of day in milliseconds. When the clock has
  // not moved since the last re-seed the sequence simply goes on, so a loop
  // that re-seeds before every draw still sees new numbers and ends.
  void reseed(std::uint32_t time_of_day_ms) {
    if (reseeded_ && time_of_day_ms == last_reseed_ms_) return;
    seed_ = time_of_day_ms;
    last_reseed_ms_ = time_of_day_ms;
    reseeded_ = true;
  }
  std::uint32_t seed() const { return seed_; }
  void set_seed(std::uint32_t seed) { seed_ = seed; }

 private:
  void step() { seed_ = seed_ * 134775813u + 1u; }
  std::uint32_t seed_;
  std::uint32_t last_reseed_ms_ = 0;
  bool reseeded_ = false;
};

}  // namespace thalvane
