// The range circle of a player unit: an ellipse around its square, drawn in
// not-xor with a black pen and no fill, so that drawing it twice takes it
// off again. The ring's pixels are found once for each size, so that the
// many toggles of a shot cost only the ring.
#pragma once

#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace thalvane {

// How far the circle reaches beyond the square on every side, in tactical
// pixels: 42 x the type's radar range, rounded (halves to even).
int range_circle_margin(float radar_range);

class RangeCircle {
 public:
  // Inverts the ring of the ellipse that touches the sides of box, clipped
  // to target: the pixels the canvas's not-xor ellipse would change.
  void toggle(platform::Bitmap& target, platform::Rect box);

 private:
  struct Ring {
    int width = 0, height = 0;
    std::vector<platform::Point> pixels;  // relative to the box's top-left
  };
  const Ring& ring(int width, int height);
  std::vector<Ring> rings_;
};

}  // namespace thalvane
