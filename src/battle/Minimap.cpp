// The minimap: its layout for the map's size, its blocks and its frame.
#include "battle/Minimap.h"

#include <algorithm>
#include <cmath>

#include "battle/MapGeometry.h"
#include "battle/ViewSwitch.h"
#include "platform/gfx/Canvas.h"
#include "rules/Rounding.h"
#include "world/CellCode.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Color;
namespace colors = platform::colors;

// At 4 pixels a block's one-pixel outline still leaves fill inside it, so this scale alone marks a
// port on its own block. Smaller scales mark the squares around it.
constexpr int kLargestScale = 4;
constexpr int kMajorPortOfPlayer = 37, kMajorPortOfComputer = 38, kMinorPortOfPlayer = 39, kMinorPortOfComputer = 40;
// The navy area behind the minimap: laid out to x 794, repainted to x 792.
constexpr platform::Rect kLaidOutArea{591, 3, 794, 203}, kRepaintedArea{591, 3, 792, 203};

// The range test relies on the four port codes being consecutive, 37 to 40.
bool is_port_symbol(int symbol) { return symbol >= kMajorPortOfPlayer && symbol <= kMinorPortOfComputer; }

// A port's mark: yellow around major ports, silver around minor ones.
Color port_mark(int symbol) {
  return symbol == kMajorPortOfPlayer || symbol == kMajorPortOfComputer ? colors::yellow : colors::silver;
}

// Ports are tested before land, so a port shows its holder whatever d.land says.
Color terrain_fill(const CellDescription& d) {
  if (d.symbol == kMajorPortOfPlayer || d.symbol == kMinorPortOfPlayer) return colors::navy;
  if (d.symbol == kMajorPortOfComputer || d.symbol == kMinorPortOfComputer) return colors::red;
  return d.land ? colors::green : colors::blue;
}

// On the smaller scales a port is too small to outline: the squares around
// it take its mark instead, the last port neighbour (column by column) deciding.
BlockColours marked_by_neighbours(const GameState& s, int X, int Y, BlockColours c) {
  // dx is the outer loop, so a later column overrides an earlier one: a major port on the left and
  // a minor one on the right leave the square silver.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      // The centre is skipped so that a lone port keeps its holder's colour, and the map test must
      // come before decode_cell reads the neighbour.
      if ((dx == 0 && dy == 0) || !on_map(s, X + dx, Y + dy)) continue;
      const int symbol = decode_cell(s, X + dx, Y + dy).symbol;
      if (is_port_symbol(symbol)) c.fill = c.pen = port_mark(symbol);
    }
  return c;
}

}  // namespace

int minimap_scale(int map_width, int map_height) {
  // The 1 keeps the division below from dividing by zero on a map without size.
  const int side = std::max({map_width, map_height, 1});
  // The division rounds down so that the larger side fits: 60 squares give 200 / 60 = 3, or 180
  // pixels.
  return std::max(1, std::min(kLargestScale, kMinimapArea / side));
}

platform::Rect minimap_bounds(int map_width, int map_height) {
  const int scale = minimap_scale(map_width, map_height);
  // Half of the unused pixels goes before the map on each axis: 60 x 40 squares at scale 3 take
  // 180 x 120 pixels, so left is 10 and top is 40.
  const int left = (kMinimapArea - scale * map_width) / 2, top = (kMinimapArea - scale * map_height) / 2;
  return platform::rect_at(kMinimapLeft + left, kMinimapTop + top, scale * map_width, scale * map_height);
}

BlockColours terrain_block_colours(const GameState& s, int X, int Y, int scale) {
  const CellDescription d = decode_cell(s, X, Y);
  BlockColours c{terrain_fill(d), terrain_fill(d)};
  if (scale == kLargestScale) {
    if (is_port_symbol(d.symbol)) c.pen = port_mark(d.symbol);
    return c;
  }
  // The square's own symbol is not asked here, so a port beside another port also takes its
  // neighbour's mark.
  return marked_by_neighbours(s, X, Y, c);
}

Minimap::Minimap(Game& g, platform::Form& window, platform::PaintBox& SMPBox) : g_(g), window_(window), SMPBox_(SMPBox) {}

// Takes window pixels and paints on the window itself, since the area reaches beyond the paint
// box.
void Minimap::fill_area(platform::Rect area) {
  platform::Canvas& canvas = window_.canvas();
  canvas.brush = {colors::navy, platform::BrushStyle::solid};
  canvas.fill_rect(area);
}

void Minimap::lay_out() {
  fill_area(kLaidOutArea);
  // Blocks, frame and clicks all use this stored scale, so a map of another size needs lay_out
  // before anything is drawn or clicked.
  scale_ = minimap_scale(g_.s.map_width, g_.s.map_height);
  const platform::Rect r = minimap_bounds(g_.s.map_width, g_.s.map_height);
  SMPBox_.set_bounds(r.x1, r.y1, r.width(), r.height());
}

void Minimap::draw_block(int X, int Y, Color fill, Color pen) {
  platform::Canvas& canvas = SMPBox_.canvas();
  canvas.pen = {pen, 1, platform::PenMode::copy};
  canvas.brush = {fill, platform::BrushStyle::solid};
  // Squares count from 1 and pixels from 0: at scale 3, square (5, 1) starts at x 12 and ends at x
  // 15.
  canvas.rectangle({scale_ * (X - 1), scale_ * (Y - 1), scale_ * X, scale_ * Y});
  last_ = {fill, pen};
}

void Minimap::update_square(int X, int Y, int X2, int Y2) {
  // Column or row 0 means that no terrain block is wanted; redraw passes 0, 0 for the unit block
  // in the same way.
  if (X != 0 && Y != 0) {
    const BlockColours c = terrain_block_colours(g_.s, X, Y, scale_);
    draw_block(X, Y, c.fill, c.pen);
  }
  if (X2 == 0 && Y2 == 0) return;
  const int code = cell(g_.s, X2, Y2);
  // Starts from the last block's colours, so a computer unit whose VID is 0 is not painted red.
  // When the same call has just drawn a terrain block, the unit block repeats that one's colours.
  BlockColours c = last_;
  if (code < COMPUTER_BASE) c = {colors::navy, colors::navy};
  else if (is_unit_id(code) && unit(g_.s, code).VID != 0) c = {colors::red, colors::red};
  draw_block(X2, Y2, c.fill, c.pen);
}

void Minimap::redraw(double factor) {
  fill_area(kRepaintedArea);
  platform::Canvas& canvas = SMPBox_.canvas();
  canvas.brush = {colors::blue, platform::BrushStyle::solid};
  canvas.fill_rect({0, 0, SMPBox_.width(), SMPBox_.height()});
  // Squares holding 0 are skipped because the blue fill above already shows them.
  for (int X = 1; X <= g_.s.map_width; ++X)
    for (int Y = 1; Y <= g_.s.map_height; ++Y)
      if (cell(g_.s, X, Y) != 0) update_square(X, Y, 0, 0);
  // The loop above passed over the empty squares beside ports, so their marks are added here; at
  // the largest scale the port's own outline is enough. Units come afterwards, or the marks would
  // cover them.
  if (scale_ != kLargestScale) mark_ports();
  draw_units();
  // The frame goes last because it inverts what lies under it. Blocks painted over it would break
  // it, and the next toggle would leave traces instead of erasing it.
  toggle_view_frame(g_.s.view_column, g_.s.view_row, factor);
}

void Minimap::mark_ports() {
  // Ports are numbered from 1, and the count is capped at kMaxPorts to bound the index.
  for (int p = 1; p <= std::min<int>(g_.s.port_count, kMaxPorts); ++p)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int X = g_.s.ports[p].column + dx, Y = g_.s.ports[p].row + dy;
        if (on_map(g_.s, X, Y)) update_square(X, Y, 0, 0);
      }
}

// The player's units; the computer's stay off a full redraw.
void Minimap::draw_units() {
  for (int X = 1; X <= g_.s.map_width; ++X)
    for (int Y = 1; Y <= g_.s.map_height; ++Y) {
      const int id = cell(g_.s, X, Y);
      if (!is_unit_id(id) || in_computers_half(id)) continue;
      // A slot that is_stray_player_slot picks out is yellow, to stand apart from the navy units.
      const Color c = is_stray_player_slot(id) ? colors::yellow : colors::navy;
      draw_block(X, Y, c, c);
    }
}

// To move the frame, call this with the old origin and factor, then with the new ones; only an
// identical rectangle erases itself. Pen and brush are put back because the canvas is shared with
// the block drawing.
void Minimap::toggle_view_frame(int view_column, int view_row, double factor) {
  platform::Canvas& canvas = SMPBox_.canvas();
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  // Working in whole tenths keeps the side exact until the one rounding: scale 3 and factor 1.4
  // give 3 x 14 x 14 = 588 tenths, so 59 pixels.
  const long long tenths = std::llround(factor * 10);
  const int r = int(rounded_ratio(scale_ * kViewSquares * tenths, 10));
  canvas.pen = {colors::red, 1, platform::PenMode::not_xor};
  canvas.brush.style = platform::BrushStyle::clear;
  // The origin is the column before the first one shown, so scale_ x origin is the left edge of
  // the first visible block.
  canvas.rectangle(platform::rect_at(scale_ * view_column, scale_ * view_row, r, r));
  canvas.pen = pen;
  canvas.brush = brush;
}

std::pair<int, int> Minimap::view_for_click(int px, int py, double factor, int squares_per_side) const {
  const ViewOrigin v = view_for_minimap_click(px, py, scale_, {0, squares_per_side, factor}, g_.s.map_width, g_.s.map_height);
  return {v.column, v.row};
}

}  // namespace thalvane
