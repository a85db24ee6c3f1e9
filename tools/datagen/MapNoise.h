// Smooth noise for bending coasts and mixing land classes: the same numbers
// on every run and every machine (integer hashing and plain arithmetic only).
#pragma once

#include <cstdint>

namespace thalvane::datagen {

// A value in [0, 1) for a lattice point.
double lattice_value(int x, int y, std::uint32_t seed);
// Value noise in [0, 1) at (x, y), smooth over `scale` squares.
double value_noise(double x, double y, double scale, std::uint32_t seed);
// Two octaves of value noise, in [-1, 1): the wobble of a coast.
double coast_noise(double x, double y, std::uint32_t seed);

}  // namespace thalvane::datagen
