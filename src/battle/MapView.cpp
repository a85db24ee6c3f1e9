// The battle map's buffers and views: squares composed one at a time in
// the cell buffer, whole views in the map buffer, and the map paint box
// given each in one copy.
#include "battle/MapView.h"

#include <algorithm>

#include "battle/SquareStretch.h"
#include "battle/ViewSwitch.h"
#include "platform/gfx/Canvas.h"
#include "rules/Rounding.h"
#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Point;
using platform::Rect;
namespace colors = platform::colors;

// Cells from 59901 to 60000 and above 60400 are neither terrain nor unit:
// their squares are left as the buffer had them.
constexpr int kFirstUnpaintedCode = 59901;

// One copy of the whole of source onto target at at.
void copy_onto(Bitmap& target, Point at, const Bitmap& source) {
  platform::Canvas(target).copy_rect(platform::rect_at(at.x, at.y, source.width(), source.height()), source,
                                     {0, 0, source.width(), source.height()});
}

}  // namespace

MapView::MapView(Game& g, const GraphicsSet& pictures, platform::PaintBox& EKR)
    : g_(g), pictures_(pictures), EKR_(EKR), composer_(g, pictures) {}

void MapView::start_battle() {
  cell_ = Bitmap(kSquarePixels, kSquarePixels, colors::white);
  map_ = Bitmap(kViewPixels, kViewPixels, colors::white);
  set_tactical(true);
}

void MapView::set_tactical(bool on) {
  tactical_ = on;
  composer_.set_tactical(on);
}

ViewScale MapView::scale() const { return view_scale(tactical_, g_.s.map_width, g_.s.map_height); }

void MapView::compose_square(int code, int X, int Y) { composer_.compose_square(cell_, code, X, Y); }

void MapView::compose_unit(std::uint16_t id) { composer_.compose_unit(cell_, id); }

bool MapView::compose_cell(int X, int Y) {
  const int code = cell(g_.s, X, Y);
  if (code < kFirstUnpaintedCode) {
    compose_square(code, X, Y);
    return true;
  }
  if (!is_unit_id(code)) return false;
  compose_unit(static_cast<std::uint16_t>(code));
  return true;
}

bool MapView::in_view(int X, int Y) const {
  const int n = squares_per_side(), i = X - g_.s.view_column, j = Y - g_.s.view_row;
  return i >= 1 && i <= n && j >= 1 && j <= n;
}

void MapView::copy_cell_to_screen(int X, int Y) {
  const ViewScale s = scale();
  const Point at = square_pixel(X, Y, g_.s.view_column, g_.s.view_row, s.square);
  Bitmap& screen = EKR_.canvas().bitmap();
  if (tactical_) return copy_onto(screen, at, cell_);
  SquareStretch(s.square).draw(cell_, screen, at);
}

void MapView::redraw_square(int X, int Y) {
  if (in_view(X, Y) && compose_cell(X, Y)) copy_cell_to_screen(X, Y);
}

// From the record, not the grid: a unit is drawn where it lands before
// the grid names it there.
void MapView::redraw_unit(std::uint16_t id) {
  const UnitRecord& u = unit(g_.s, id);
  if (u.X == 0 || !in_view(u.X, u.Y)) return;
  compose_unit(id);
  copy_cell_to_screen(u.X, u.Y);
}

void MapView::draw_explosion(int X, int Y, int picture) {
  if (!in_view(X, Y) || !compose_cell(X, Y)) return;
  platform::Canvas canvas(cell_);
  pictures_.explosion_frames.draw(canvas, 0, 0, picture);
  copy_cell_to_screen(X, Y);
}

void MapView::redraw_view() {
  if (tactical_) return redraw_tactical_view();
  redraw_strategic_view();
}

// A square whose cell is neither terrain nor a unit shows white, as a
// freshly cleared buffer would.
void MapView::compose_view_square(int X, int Y, Point at, const SquareStretch* stretch) {
  if (!compose_cell(X, Y)) {
    if (stretch) return;  // the strategic view leaves its blue
    platform::Canvas canvas(map_);
    canvas.brush = {colors::white, platform::BrushStyle::solid};
    return canvas.fill_rect(platform::rect_at(at.x, at.y, kSquarePixels, kSquarePixels));
  }
  if (stretch) return stretch->draw(cell_, map_, at);
  copy_onto(map_, at, cell_);
}

void MapView::redraw_tactical_view() {
  for (int j = 1; j <= kViewSquares; ++j)
    for (int i = 1; i <= kViewSquares; ++i)
      compose_view_square(g_.s.view_column + i, g_.s.view_row + j, {kSquarePixels * (i - 1), kSquarePixels * (j - 1)}, nullptr);
  copy_onto(EKR_.canvas().bitmap(), {0, 0}, map_);
  if (range_circle_on()) toggle_range_circle(g_.s.GMARKobj);
}

void MapView::redraw_strategic_view() {
  const ViewScale s = strategic_scale(g_.s.map_width, g_.s.map_height);
  const SquareStretch stretch(s.square);
  std::fill(map_.data(), map_.data() + std::size_t(map_.width()) * map_.height(), colors::blue.pixel());
  for (int j = 1; j <= s.squares; ++j)
    for (int i = 1; i <= s.squares; ++i)
      compose_view_square(g_.s.view_column + i, g_.s.view_row + j, {s.square * (i - 1), s.square * (j - 1)}, &stretch);
  copy_onto(EKR_.canvas().bitmap(), {0, 0}, map_);
  if (range_circle_on()) toggle_range_circle(g_.s.GMARKobj);
}

bool MapView::range_circle_on() const { return g_.s.range_circle_shown != 0 && is_unit_id(g_.s.GMARKobj); }

// The circle's box for unit id in the view shown from origin: its square
// grown by the margin, both scaled to the view's square size.
Rect MapView::range_circle_box(std::uint16_t id, int view_column, int view_row) const {
  const UnitRecord& u = unit(g_.s, id);
  const int q = square_size();
  const int margin = int(rounded_ratio(
      static_cast<long long>(range_circle_margin(g_.types.type(u.TIP).radar_range)) * q, kSquarePixels));
  const Point at = square_pixel(u.X, u.Y, view_column, view_row, q);
  return {at.x - margin, at.y - margin, at.x + q + margin, at.y + q + margin};
}

void MapView::toggle_range_circle(std::uint16_t id) {
  if (!is_unit_id(id) || unit(g_.s, id).X == 0) return;
  circle_.toggle(EKR_.canvas().bitmap(), range_circle_box(id, g_.s.view_column, g_.s.view_row));
}

void MapView::scroll_step(int direction) {
  const ViewOrigin old{g_.s.view_column, g_.s.view_row};
  const ViewOrigin now = scrolled(direction, old);
  if (now == old || !tactical_) return;
  shift_screen_into_buffer(now.column - old.column, now.row - old.row);
  const bool circle = range_circle_on();
  if (circle) circle_.toggle(map_, range_circle_box(g_.s.GMARKobj, now.column, now.row));
  compose_exposed_squares(direction, old);
  if (circle) circle_.toggle(map_, range_circle_box(g_.s.GMARKobj, now.column, now.row));
  copy_onto(EKR_.canvas().bitmap(), {0, 0}, map_);
}

// The screen's picture into the map buffer, one square over: a view moving
// right (dx 1) moves the picture left.
void MapView::shift_screen_into_buffer(int dx, int dy) {
  const Bitmap& screen = EKR_.canvas().bitmap();
  const Rect from{std::max(0, dx) * kSquarePixels, std::max(0, dy) * kSquarePixels,
                  kViewPixels + std::min(0, dx) * kSquarePixels, kViewPixels + std::min(0, dy) * kSquarePixels};
  platform::Canvas(map_).copy_rect(from.moved(-dx * kSquarePixels, -dy * kSquarePixels), screen, from);
}

// The column or row the step uncovers, at the buffer's edge.
void MapView::compose_exposed_squares(int direction, ViewOrigin old) {
  const bool column = direction == SCROLL_LEFT || direction == SCROLL_RIGHT;
  const bool far_edge = direction == SCROLL_RIGHT || direction == SCROLL_DOWN;
  const int edge_pixel = far_edge ? kViewPixels - kSquarePixels : 0;
  const int line = (column ? old.column : old.row) + (far_edge ? kViewSquares + 1 : 0);
  for (int k = 1; k <= kViewSquares; ++k) {
    const int along = kSquarePixels * (k - 1);
    if (column) compose_view_square(line, old.row + k, {edge_pixel, along}, nullptr);
    else compose_view_square(old.column + k, line, {along, edge_pixel}, nullptr);
  }
}

}  // namespace thalvane
