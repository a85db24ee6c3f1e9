// A 42 x 42 square shrunk to the strategic view's square size by nearest
// neighbour, with the source offsets worked out once per size: the same
// pixels as the canvas's stretch, without its work per call.
#pragma once

#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace thalvane {

class SquareStretch {
 public:
  // Squares of size pixels a side (at most 42).
  explicit SquareStretch(int size);
  // cell shrunk into the size x size pixels at `at` of target, clipped to it.
  void draw(const platform::Bitmap& cell, platform::Bitmap& target, platform::Point at) const;

 private:
  int size_;
  std::vector<int> offsets_;  // the source column (and row) of each target one
  bool halving_ = false;      // every other pixel, which needs no table
};

}  // namespace thalvane
