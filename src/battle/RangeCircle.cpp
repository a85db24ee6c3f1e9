// The range circle's ring, found by drawing the canvas's own not-xor
// ellipse once on a white box, so that it is exactly the pixels the canvas
// would change.
#include "battle/RangeCircle.h"

#include <cmath>

#include "platform/gfx/Canvas.h"
#include "rules/Rounding.h"

namespace thalvane {

int range_circle_margin(float radar_range) {
  // Radar ranges are tenths of a square: 42 x range = 42 x tenths / 10.
  const long long tenths = std::llround(double(radar_range) * 10.0);
  return int(rounded_ratio(42 * tenths, 10));
}

const RangeCircle::Ring& RangeCircle::ring(int width, int height) {
  for (const Ring& r : rings_)
    if (r.width == width && r.height == height) return r;
  platform::Bitmap box(width, height, platform::colors::white);
  platform::Canvas canvas(box);
  canvas.pen = {platform::colors::black, 1, platform::PenMode::not_xor};
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.ellipse({0, 0, width, height});
  Ring r{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (box.at(x, y) != platform::colors::white.pixel()) r.pixels.push_back({x, y});
  rings_.push_back(std::move(r));
  return rings_.back();
}

void RangeCircle::toggle(platform::Bitmap& target, platform::Rect box) {
  if (box.empty()) return;
  for (const platform::Point p : ring(box.width(), box.height()).pixels) {
    const int x = box.x1 + p.x, y = box.y1 + p.y;
    if (target.contains(x, y)) target.set(x, y, ~target.at(x, y) | 0xFF000000u);
  }
}

}  // namespace thalvane
