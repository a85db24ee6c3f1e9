// The battle map's geometry: 42-pixel squares, 14 of them a side in the
// tactical view, and the strategic view's smaller squares (30 pixels, 20 a
// side, on a map 24 squares wide or high; 21 pixels, 28 a side, on the
// others). Square (X, Y) of the map lies at pixel
// (q (X - view column - 1), q (Y - view row - 1)) of the map paint box.
#pragma once

#include "platform/gfx/Rect.h"

namespace thalvane {

constexpr int kSquarePixels = 42;
constexpr int kViewSquares = 14;
constexpr int kViewPixels = kSquarePixels * kViewSquares;  // 588
// The map side (width or height) that gives the strategic view its larger squares.
constexpr int kSmallMapSide = 24;

// What one view shows: the square size, the squares per side and the
// factor by which it shows more than the tactical view.
struct ViewScale {
  int square = kSquarePixels;
  int squares = kViewSquares;
  double factor = 1.0;
  friend constexpr bool operator==(const ViewScale&, const ViewScale&) = default;
};

constexpr bool is_small_map(int map_width, int map_height) {
  return map_width == kSmallMapSide || map_height == kSmallMapSide;
}
constexpr ViewScale tactical_scale() { return {}; }
// 1.4 x 14 and 2.0 x 14 squares, rounded: 20 and 28.
constexpr ViewScale strategic_scale(int map_width, int map_height) {
  return is_small_map(map_width, map_height) ? ViewScale{30, 20, 1.4} : ViewScale{21, 28, 2.0};
}
constexpr ViewScale view_scale(bool tactical, int map_width, int map_height) {
  return tactical ? tactical_scale() : strategic_scale(map_width, map_height);
}

// The top-left pixel of square (X, Y) in a view of this square size.
constexpr platform::Point square_pixel(int X, int Y, int view_column, int view_row, int square = kSquarePixels) {
  return {square * (X - view_column - 1), square * (Y - view_row - 1)};
}

}  // namespace thalvane
