// Building, placing and filling polygons.
#include "datagen/units/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace thalvane::datagen {
namespace {

// The direction of each heading as (cos, sin), exact for the four axes.
constexpr double kHalfRoot2 = 0.70710678118654752440;
constexpr Vec2 kHeadingAxes[8] = {{1, 0},           {kHalfRoot2, kHalfRoot2},   {0, 1},  {-kHalfRoot2, kHalfRoot2},
                                  {-1, 0},          {-kHalfRoot2, -kHalfRoot2}, {0, -1}, {kHalfRoot2, -kHalfRoot2}};

// The x positions where the horizontal line at height y crosses the polygon's
// edges, in order. An edge counts when one end lies at or above y and the
// other below, so a corner on the line is counted once.
std::vector<double> crossings(const Polygon& polygon, double y) {
  std::vector<double> xs;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if ((a.y <= y) == (b.y <= y)) continue;
    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

}  // namespace

Polygon box(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

Polygon oval(double cx, double cy, double rx, double ry, int sides) {
  Polygon p;
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / sides;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

Polygon strip(Vec2 a, Vec2 b, double half_width) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) return {};
  const Vec2 n{-(b.y - a.y) / length * half_width, (b.x - a.x) / length * half_width};
  return {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
}

Vec2 Placement::map(Vec2 local) const {
  const Vec2 axis = kHeadingAxes[((heading % 8) + 8) % 8];
  const double x = local.x * stretch;
  return {centre.x + x * axis.x - local.y * axis.y, centre.y + x * axis.y + local.y * axis.x};
}

Polygon Placement::map(const Polygon& local) const {
  Polygon out;
  for (const Vec2 v : local) out.push_back(map(v));
  return out;
}

Polygon Placement::map_rigid(Vec2 anchor, const Polygon& shape) const {
  const Placement unstretched{map(anchor), heading, 1.0};
  return unstretched.map(shape);
}

Mask cover(const Polygon& polygon, int width, int height, platform::Rect area) {
  Mask mask(width, height);
  area = area.intersect({0, 0, width, height});
  for (int y = area.y1; y < area.y2; ++y) {
    const std::vector<double> xs = crossings(polygon, y + 0.5);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // pixels whose centres lie in [xs[i], xs[i+1])
      const int first = std::max(area.x1, int(std::ceil(xs[i] - 0.5)));
      const int last = std::min(area.x2, int(std::ceil(xs[i + 1] - 0.5)));
      for (int x = first; x < last; ++x) mask.set(x, y);
    }
  }
  return mask;
}

void paint(platform::Bitmap& target, const Mask& mask, platform::Color fill, std::optional<platform::Color> edge) {
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      if (!mask.at(x, y)) continue;
      const bool beside_outside = !mask.at(x - 1, y) || !mask.at(x + 1, y) || !mask.at(x, y - 1) || !mask.at(x, y + 1);
      target.set(x, y, (edge && beside_outside ? *edge : fill).pixel());
    }
}

}  // namespace thalvane::datagen
