// Shapes to squares: a square takes a shape when its centre lies inside the
// shape's edge moved by the coast noise.
#include "datagen/maps/MapRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

double distance_to_segment(Spot p, Spot a, Spot b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// The distance to the nearest segment of the path; closed adds the last-to-first one.
double distance_to_path(const std::vector<Spot>& points, Spot p, bool closed) {
  double best = std::numeric_limits<double>::max();
  const std::size_t n = points.size();
  if (n == 1) return distance_to_segment(p, points[0], points[0]);
  for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    best = std::min(best, distance_to_segment(p, points[i], points[(i + 1) % n]));
  return best;
}

bool inside_polygon(const std::vector<Spot>& corners, Spot p) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Spot a = corners[i], b = corners[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

double ellipse_depth(const Shape& s, Spot p) {
  const Spot centre = s.points[0], radii = s.points[1];
  const double dx = (p.x - centre.x) / radii.x, dy = (p.y - centre.y) / radii.y;
  return (1 - std::sqrt(dx * dx + dy * dy)) * std::min(radii.x, radii.y);
}

// Two octaves of smooth noise in [-1, 1): the wobble of a coast. The noise
// repeats only beyond the largest map.
double coast_noise(int column, int row, int seed) {
  constexpr int kPeriod = 480;
  const double broad = tiled_noise(column, row, kPeriod, 4, seed);
  const double fine = tiled_noise(column, row, kPeriod, 2, seed ^ 0x5BD1E995);
  return 2 * (0.65 * broad + 0.35 * fine) - 1;
}

// Polygon corners on or beyond an edge of the map taken further out, so that
// land reaching the edge does not fray there.
Shape pushed_past_edges(const Shape& shape, int width, int height) {
  constexpr double kBeyond = 3;
  Shape pushed = shape;
  if (shape.kind != ShapeKind::polygon) return pushed;
  for (Spot& p : pushed.points) {
    if (p.x <= 0) p.x -= kBeyond;
    if (p.x >= width) p.x += kBeyond;
    if (p.y <= 0) p.y -= kBeyond;
    if (p.y >= height) p.y += kBeyond;
  }
  return pushed;
}

}  // namespace

double depth_inside(const Shape& shape, Spot p) {
  switch (shape.kind) {
    case ShapeKind::polygon: {
      const double d = distance_to_path(shape.points, p, true);
      return inside_polygon(shape.points, p) ? d : -d;
    }
    case ShapeKind::ellipse:
      return ellipse_depth(shape, p);
    case ShapeKind::stroke:
      return shape.width / 2 - distance_to_path(shape.points, p, false);
  }
  return -1;
}

SquareMap<RasterSquare> rasterise(const std::vector<Shape>& shapes, int width, int height, std::uint32_t seed) {
  SquareMap<RasterSquare> squares(width, height);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape shape = pushed_past_edges(shapes[i], width, height);
    const std::uint32_t shape_seed = seed * 7919u + static_cast<std::uint32_t>(i) * 104729u;
    for (int row = 1; row <= height; ++row)
      for (int column = 1; column <= width; ++column) {
        const double bend = shape.rough * coast_noise(column, row, static_cast<int>(shape_seed));
        if (depth_inside(shape, {double(column), double(row)}) + bend <= 0) continue;
        squares.at(column, row) = {shape.land, shape.land ? shape.relief : std::uint8_t{0}};
      }
  }
  return squares;
}

}  // namespace thalvane::datagen
