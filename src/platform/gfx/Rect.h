// Points and rectangles in pixels. A rectangle (x1, y1)-(x2, y2) covers the
// pixels x1..x2-1 and y1..y2-1: its right and bottom edges lie outside it.
#pragma once

#include <algorithm>

namespace thalvane::platform {

struct Point {
  int x = 0, y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend constexpr bool operator==(Rect, Rect) = default;

  constexpr int width() const { return x2 - x1; }
  constexpr int height() const { return y2 - y1; }
  // True when the rectangle covers no pixel.
  constexpr bool empty() const { return x2 <= x1 || y2 <= y1; }
  constexpr bool contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  // The pixels both rectangles cover (empty when they do not meet).
  constexpr Rect intersect(Rect o) const {
    return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
  }
  // The same rectangle moved by (dx, dy).
  constexpr Rect moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// The rectangle of width x height pixels whose top-left pixel is (x, y).
constexpr Rect rect_at(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace thalvane::platform
