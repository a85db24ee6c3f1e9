// Vector shapes for pictures drawn in code: polygons in pixel coordinates
// (pixel (x, y) has its centre at (x + 0.5, y + 0.5)), built in a unit's own
// frame, placed by a heading, and filled pixel by pixel. Rotating the shapes
// rather than the pixels keeps the diagonal headings as crisp as the others.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

namespace thalvane::datagen {

struct Vec2 {
  double x = 0, y = 0;
};

using Polygon = std::vector<Vec2>;

// The rectangle from (x1, y1) to (x2, y2).
Polygon box(double x1, double y1, double x2, double y2);
// The ellipse around (cx, cy) with radii rx, ry, as a polygon of sides corners.
Polygon oval(double cx, double cy, double rx, double ry, int sides = 24);
// The band of half_width on either side of the line from a to b.
Polygon strip(Vec2 a, Vec2 b, double half_width);

// Where a unit's own frame lands in a picture. The frame's x axis runs from
// stern to bow, its y axis to starboard; heading 0 points east and every
// further heading turns an eighth clockwise. stretch lengthens the frame
// along the x axis (a diagonal two-square ship reaches corner to corner).
struct Placement {
  Vec2 centre;
  int heading = 0;
  double stretch = 1.0;

  // A point of the frame, stretched along x.
  Vec2 map(Vec2 local) const;
  // A shape of fixed size (a turret, an engine) whose own origin sits at
  // anchor: only the anchor is stretched.
  Polygon map_rigid(Vec2 anchor, const Polygon& shape) const;
  Polygon map(const Polygon& local) const;
};

// The pixels of a picture a shape covers.
class Mask {
 public:
  Mask(int width, int height) : width_(width), height_(height), cells_(std::size_t(width) * height, 0) {}
  int width() const { return width_; }
  int height() const { return height_; }
  // False outside the mask.
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[std::size_t(y) * width_ + x] != 0;
  }
  void set(int x, int y) { cells_[std::size_t(y) * width_ + x] = 1; }

 private:
  int width_, height_;
  std::vector<std::uint8_t> cells_;
};

// The pixels of area (of a width x height picture) whose centres lie inside
// polygon, by the even-odd rule.
Mask cover(const Polygon& polygon, int width, int height, platform::Rect area);

// Paints the mask's pixels: those beside an uncovered pixel (left, right,
// above or below) in edge when given, the others in fill.
void paint(platform::Bitmap& target, const Mask& mask, platform::Color fill,
           std::optional<platform::Color> edge = std::nullopt);

}  // namespace thalvane::datagen
