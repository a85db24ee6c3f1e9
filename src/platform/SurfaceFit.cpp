// The scaling rule of the window backend, kept free of SDL so it can be tested.
#include "platform/SurfaceFit.h"

#include <algorithm>

#include "platform/Backend.h"

namespace thalvane::platform {

// Works out where the surface sits in the window and maps window points back onto it. fit_surface
// uses a whole scale if at least 1 fits and falls back to shrunk otherwise; both end in centred,
// and output_to_surface reverses the rectangle they give.
int whole_scale_for(int area_width, int area_height) {
  return std::max(1, std::min(area_width / kSurfaceWidth, area_height / kSurfaceHeight));
}

namespace {

ShownRect centred(int output_width, int output_height, int width, int height) {
  return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

// A window smaller than the surface: the largest rectangle of its aspect.
ShownRect shrunk(int output_width, int output_height) {
  // Compares the aspect ratios by cross-multiplying, without fractions. For 400 x 500, 240000 <=
  // 400000, so the width limits: 400 x 300, placed at (0, 100).
  const bool width_limits = output_width * kSurfaceHeight <= output_height * kSurfaceWidth;
  const int width = width_limits ? output_width : output_height * kSurfaceWidth / kSurfaceHeight;
  const int height = width_limits ? output_width * kSurfaceHeight / kSurfaceWidth : output_height;
  return centred(output_width, output_height, std::max(1, width), std::max(1, height));
}

}  // namespace

ShownRect fit_surface(int output_width, int output_height, int fixed_scale) {
  const int fitting = std::min(output_width / kSurfaceWidth, output_height / kSurfaceHeight);
  if (fitting < 1) return shrunk(output_width, output_height);
  // A fixed scale too large for the window is lowered: 3 asked for in 1700 x 1300 gives 2.
  const int scale = fixed_scale > 0 ? std::min(fixed_scale, fitting) : fitting;
  return centred(output_width, output_height, kSurfaceWidth * scale, kSurfaceHeight * scale);
}

SurfacePoint output_to_surface(const ShownRect& shown, int x, int y) {
  if (shown.width <= 0 || shown.height <= 0) return {};
  const long sx = static_cast<long>(x - shown.x) * kSurfaceWidth / shown.width;
  const long sy = static_cast<long>(y - shown.y) * kSurfaceHeight / shown.height;
  // Points in the letterbox bars land on the nearest edge pixel.
  return {static_cast<int>(std::clamp<long>(sx, 0, kSurfaceWidth - 1)),
          static_cast<int>(std::clamp<long>(sy, 0, kSurfaceHeight - 1))};
}

}  // namespace thalvane::platform
