// The minimap in the battle window's upper right corner: the whole map at 2
// to 4 pixels a square, centred in a 200 x 200 navy area, terrain in blue
// and green, ports in their holder's colour (outlined, or marked around
// them on the smaller scales), the player's units navy, a computer unit red
// while it is seen moving, and a red not-xor frame around the part of the
// map the view shows.
#pragma once

#include <utility>

#include "platform/gfx/Color.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "world/Game.h"

namespace thalvane {

// The 200 x 200 area the minimap is centred in, at (592, 3) of the window.
constexpr int kMinimapArea = 200;
constexpr int kMinimapLeft = 592, kMinimapTop = 3;

// Pixels per square for a map whose larger side is D: 4 up to 48, 3 up to
// 66, 2 beyond; every side from 1 to 100 gets the largest that fits.
int minimap_scale(int map_width, int map_height);
// The minimap paint box in window pixels.
platform::Rect minimap_bounds(int map_width, int map_height);

// The colours of a square's terrain block: the fill and the outline.
struct BlockColours {
  platform::Color fill, pen;
  friend constexpr bool operator==(const BlockColours&, const BlockColours&) = default;
};
BlockColours terrain_block_colours(const GameState& s, int X, int Y, int scale);

class Minimap {
 public:
  Minimap(Game& g, platform::Form& window, platform::PaintBox& SMPBox);

  // A battle starts: the area filled navy and the paint box placed and sized for the map.
  void lay_out();
  // Everything again: terrain, the port marks, the player's units, and the
  // frame of the view shown (factor 1.0 tactical, else the strategic one's).
  void redraw(double factor);
  // The terrain block of (X, Y) when both are set, the unit block of (X2, Y2) when either is.
  void update_square(int X, int Y, int X2, int Y2);
  // Draws or erases the frame of the view at this origin, for a view of this factor.
  void toggle_view_frame(int view_column, int view_row, double factor);
  // The view origin a click at pixel (px, py) of the minimap asks for.
  std::pair<int, int> view_for_click(int px, int py, double factor, int squares_per_side) const;

  int scale() const { return scale_; }

 private:
  void fill_area(platform::Rect area);
  void draw_block(int X, int Y, platform::Color fill, platform::Color pen);
  void mark_ports();
  void draw_units();

  Game& g_;
  platform::Form& window_;
  platform::PaintBox& SMPBox_;
  int scale_ = 4;
  // The colours of the block drawn last, which a unit block of a hidden
  // computer unit keeps.
  BlockColours last_{platform::colors::blue, platform::colors::blue};
};

}  // namespace thalvane
