// Laying a design's shapes onto the squares of a map.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/maps/MapDesign.h"
#include "datagen/maps/SquareMap.h"

namespace thalvane::datagen {

// What the shapes make of each square.
struct RasterSquare {
  bool land = false;
  std::uint8_t relief = 0;  // of the last land shape that covered it
};

// How far p lies inside the shape, in squares (negative outside).
double depth_inside(const Shape& shape, Spot p);

// Lays the shapes in order over an empty sea; seed varies the coast noise.
SquareMap<RasterSquare> rasterise(const std::vector<Shape>& shapes, int width, int height, std::uint32_t seed);

}  // namespace thalvane::datagen
