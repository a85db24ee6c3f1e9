// The view origin's moves between views, by minimap clicks and by edge
// scrolling, each kept on the map.
#include "battle/ViewSwitch.h"

#include <algorithm>
#include <cmath>

namespace thalvane {
namespace {

// Half the squares the strategic view shows more than the tactical one.
int switch_shift(int map_width, int map_height) { return (strategic_scale(map_width, map_height).squares - kViewSquares) / 2; }

// One axis of the switch to the strategic view. The limit is the side less
// factor x 14 unrounded; over it, the origin goes to the side less the
// squares shown. A map narrower than the view keeps its origin at 0.
int strategic_axis(int origin, int side, ViewScale s) {
  int v = std::max(0, origin - (s.squares - kViewSquares) / 2);
  if (v > side - s.factor * kViewSquares) v = side - s.squares;
  return std::max(0, v);
}

// The origin that puts map square m in the middle of n squares, kept within 0..side - n.
int centred_axis(int m, int side, ViewScale s) {
  const int half = int(std::lround(s.factor * kViewSquares * 0.5));
  return std::max(0, std::min(m - half, side - s.squares));
}

}  // namespace

ViewOrigin to_strategic(ViewOrigin tactical, int map_width, int map_height) {
  const ViewScale s = strategic_scale(map_width, map_height);
  return {strategic_axis(tactical.column, map_width, s), strategic_axis(tactical.row, map_height, s)};
}

ViewOrigin to_tactical(ViewOrigin strategic, int map_width, int map_height) {
  const int shift = switch_shift(map_width, map_height);
  return {strategic.column + shift, strategic.row + shift};
}

ViewOrigin view_for_minimap_click(int px, int py, int minimap_scale, ViewScale view, int map_width, int map_height) {
  if (minimap_scale <= 0) return {};
  return {centred_axis(px / minimap_scale, map_width, view), centred_axis(py / minimap_scale, map_height, view)};
}

// The minimap's squares count from 0, the map's from 1.
ViewOrigin centred_on(int column, int row, ViewScale view, int map_width, int map_height) {
  return {centred_axis(column - 1, map_width, view), centred_axis(row - 1, map_height, view)};
}

bool can_scroll(int direction, ViewOrigin origin, int map_width, int map_height) {
  switch (direction) {
    case SCROLL_LEFT: return origin.column > 0;
    case SCROLL_RIGHT: return origin.column < map_width - kViewSquares;
    case SCROLL_UP: return origin.row > 0;
    case SCROLL_DOWN: return origin.row < map_height - kViewSquares;
    default: return false;
  }
}

ViewOrigin scrolled(int direction, ViewOrigin origin) {
  switch (direction) {
    case SCROLL_LEFT: return {origin.column - 1, origin.row};
    case SCROLL_RIGHT: return {origin.column + 1, origin.row};
    case SCROLL_UP: return {origin.column, origin.row - 1};
    case SCROLL_DOWN: return {origin.column, origin.row + 1};
    default: return origin;
  }
}

}  // namespace thalvane
