// The view arithmetic of the battle map, as pure functions: where the view
// origin goes when the player switches between the tactical and the
// strategic view, clicks the minimap or scrolls at an edge. The origin
// (view column, view row) is the map square just before the first visible
// one; every function keeps the view on the map.
#pragma once

#include "battle/MapGeometry.h"

namespace thalvane {

struct ViewOrigin {
  int column = 0, row = 0;
  friend constexpr bool operator==(const ViewOrigin&, const ViewOrigin&) = default;
};

// Edge scrolling: 1 left, 2 right, 3 up, 4 down.
enum ScrollDirection : int { SCROLL_LEFT = 1, SCROLL_RIGHT = 2, SCROLL_UP = 3, SCROLL_DOWN = 4 };

// STR: the strategic view around the tactical one, moved back by half the
// squares it shows more and kept on the map.
ViewOrigin to_strategic(ViewOrigin tactical, int map_width, int map_height);
// TAC: the tactical view in the middle of the strategic one. Switching there
// and back need not return to the same origin: the way out is clamped.
ViewOrigin to_tactical(ViewOrigin strategic, int map_width, int map_height);

// The origin a click at pixel (px, py) of the minimap asks for: the clicked
// square in the middle of the view of this scale, kept on the map.
ViewOrigin view_for_minimap_click(int px, int py, int minimap_scale, ViewScale view, int map_width, int map_height);

// The origin that puts map square (column, row) in the middle of a view of
// this scale, kept on the map.
ViewOrigin centred_on(int column, int row, ViewScale view, int map_width, int map_height);

// Whether the tactical view can move one square that way from origin.
bool can_scroll(int direction, ViewOrigin origin, int map_width, int map_height);
// The origin one square that way (whether or not the map allows it).
ViewOrigin scrolled(int direction, ViewOrigin origin);

}  // namespace thalvane
