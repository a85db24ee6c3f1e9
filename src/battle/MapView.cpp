// The battle map's buffers and views: single squares composed in the cell
// buffer and copied, the tactical view composed square by square in the map
// buffer and the strategic view shrunk into it, each given to the map paint
// box in one copy.
#include "battle/MapView.h"

#include <algorithm>
#include <cstring>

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

// A square of size pixels copied to another place of the same picture (the
// two never overlap), clipped to the picture.
void copy_square_within(Bitmap& picture, Point from, Point to, int size = kSquarePixels) {
  const int width = std::min({size, picture.width() - to.x, picture.width() - from.x});
  for (int y = 0; y < size && to.y + y < picture.height() && from.y + y < picture.height(); ++y)
    std::memcpy(picture.row(to.y + y) + to.x, picture.row(from.y + y) + from.x, std::size_t(width) * sizeof(std::uint32_t));
}

void fill_square(Bitmap& picture, Point at, int size, platform::Color colour) {
  platform::Canvas canvas(picture);
  canvas.brush = {colour, platform::BrushStyle::solid};
  canvas.fill_rect(platform::rect_at(at.x, at.y, size, size));
}

// The picture moved by (dx, dy) pixels in place; what moves in from outside
// keeps its old pixels until drawn over.
void shift_in_place(Bitmap& picture, int dx, int dy) {
  const int w = picture.width(), h = picture.height();
  const int width = w - std::abs(dx), x_from = std::max(0, -dx), x_to = std::max(0, dx);
  if (width <= 0 || std::abs(dy) >= h) return;
  const auto move_row = [&](int to, int from) {
    std::memmove(picture.row(to) + x_to, picture.row(from) + x_from, std::size_t(width) * sizeof(std::uint32_t));
  };
  if (dy <= 0)
    for (int y = 0; y < h + dy; ++y) move_row(y, y - dy);
  else
    for (int y = h - 1; y >= dy; --y) move_row(y, y - dy);
}

}  // namespace

MapView::MapView(Game& g, const GraphicsSet& pictures, platform::PaintBox& EKR)
    : g_(g), pictures_(pictures), EKR_(EKR), composer_(g, pictures) {}

void MapView::start_battle() {
  cell_ = Bitmap(kSquarePixels, kSquarePixels, colors::white);
  map_ = Bitmap(kViewPixels, kViewPixels, colors::white);
  composer_.note_pictures();
  set_tactical(true);
}

void MapView::set_tactical(bool on) {
  tactical_ = on;
  composer_.set_tactical(on);
  forget_reusable();
}

ViewScale MapView::scale() const { return view_scale(tactical_, g_.s.map_width, g_.s.map_height); }

void MapView::compose_square(int code, int X, int Y) { compose_terrain_into(cell_, {}, code, X, Y); }

void MapView::compose_unit(std::uint16_t id) { compose_unit_into(cell_, {}, id); }

void MapView::compose_terrain_into(Bitmap& picture, Point at, int code, int X, int Y) {
  const bool anywhere = composer_.compose_square(SquareCanvas(picture, at), code, X, Y) == SquareComposer::Placing::anywhere;
  reusable_ = anywhere ? Reusable{code, &picture, at} : Reusable{};
}

void MapView::compose_unit_into(Bitmap& picture, Point at, std::uint16_t id) {
  composer_.compose_unit(SquareCanvas(picture, at), id);
  forget_reusable();
}

void MapView::forget_reusable() { reusable_ = {}; }

// What the grid holds at (X, Y) into the square at `at` of picture. A run
// of squares of one code (the open sea, mostly) is composed once and copied.
bool MapView::compose_cell_into(Bitmap& picture, Point at, int X, int Y) {
  const int code = cell(g_.s, X, Y);
  if (code >= kFirstUnpaintedCode) {
    if (!is_unit_id(code)) return false;
    compose_unit_into(picture, at, static_cast<std::uint16_t>(code));
    return true;
  }
  if (code != reusable_.code || reusable_.picture != &picture) {
    compose_terrain_into(picture, at, code, X, Y);
  } else if (reusable_.at != at) {
    copy_square_within(picture, reusable_.at, at);
  }
  return true;
}

bool MapView::compose_cell(int X, int Y) { return compose_cell_into(cell_, {}, X, Y); }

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
  SquareCanvas(cell_).draw(pictures_.explosion_frames, picture);
  forget_reusable();
  copy_cell_to_screen(X, Y);
}

void MapView::redraw_view() {
  if (tactical_) return redraw_tactical_view();
  redraw_strategic_view();
}

// Square (X, Y) of the tactical view at `at` of picture; a cell that is
// neither terrain nor a unit shows white, as a freshly cleared buffer would.
void MapView::compose_tactical_square(Bitmap& picture, int X, int Y, Point at) {
  if (!compose_cell_into(picture, at, X, Y)) fill_square(picture, at, kSquarePixels, colors::white);
}

void MapView::redraw_tactical_view() {
  forget_reusable();
  for (int j = 1; j <= kViewSquares; ++j)
    for (int i = 1; i <= kViewSquares; ++i)
      compose_tactical_square(map_, g_.s.view_column + i, g_.s.view_row + j, {kSquarePixels * (i - 1), kSquarePixels * (j - 1)});
  forget_reusable();
  copy_onto(EKR_.canvas().bitmap(), {0, 0}, map_);
  if (range_circle_on()) toggle_range_circle(g_.s.GMARKobj);
}

// The squares are composed at full size in the cell buffer and shrunk into
// the map buffer; a run of one code is shrunk once and copied. A cell that
// is neither terrain nor unit shows blue.
void MapView::redraw_strategic_view() {
  const ViewScale s = strategic_scale(g_.s.map_width, g_.s.map_height);
  const SquareStretch stretch(s.square);
  Point shrunk{-1, -1};  // where the cell buffer's reusable picture was last shrunk to
  forget_reusable();
  for (int j = 1; j <= s.squares; ++j)
    for (int i = 1; i <= s.squares; ++i) {
      const Point at{s.square * (i - 1), s.square * (j - 1)};
      const int code = cell(g_.s, g_.s.view_column + i, g_.s.view_row + j);
      if (code == reusable_.code && shrunk.x >= 0) {
        copy_square_within(map_, shrunk, at, s.square);
      } else if (compose_cell(g_.s.view_column + i, g_.s.view_row + j)) {
        stretch.draw(cell_, map_, at);
        shrunk = reusable_.code >= 0 ? at : Point{-1, -1};
      } else {
        fill_square(map_, at, s.square, colors::blue);
        shrunk = {-1, -1};
      }
    }
  copy_onto(EKR_.canvas().bitmap(), {0, 0}, map_);
  if (range_circle_on()) toggle_range_circle(g_.s.GMARKobj);
}

bool MapView::range_circle_on() const { return g_.s.range_circle_shown != 0 && is_unit_id(g_.s.GMARKobj); }

// The circle's box for unit id in the view shown from origin: its square
// grown by the margin, both scaled to the view's square size.
Rect MapView::range_circle_box(std::uint16_t id, int view_column, int view_row) const {
  const UnitRecord& u = unit(g_.s, id);
  const int q = square_size();
  const long long margin = range_circle_margin(g_.types.type(u.TIP).radar_range);
  const int m = int(rounded_ratio(margin * q, kSquarePixels));
  const Point at = square_pixel(u.X, u.Y, view_column, view_row, q);
  return {at.x - m, at.y - m, at.x + q + m, at.y + q + m};
}

void MapView::toggle_range_circle(std::uint16_t id) {
  if (!is_unit_id(id) || unit(g_.s, id).X == 0) return;
  circle_.toggle(EKR_.canvas().bitmap(), range_circle_box(id, g_.s.view_column, g_.s.view_row));
}

// The paint box's own picture is the buffer the step works in: the toolkit
// shows it only when the screen is next composed, so no half-moved view is
// ever seen, and the picture moves with one copy.
void MapView::scroll_step(int direction) {
  const ViewOrigin old{g_.s.view_column, g_.s.view_row};
  const ViewOrigin now = scrolled(direction, old);
  if (now == old || !tactical_) return;
  Bitmap& screen = EKR_.canvas().bitmap();
  shift_in_place(screen, (old.column - now.column) * kSquarePixels, (old.row - now.row) * kSquarePixels);
  const bool circle = range_circle_on();
  if (circle) circle_.toggle(screen, range_circle_box(g_.s.GMARKobj, now.column, now.row));
  compose_exposed_squares(screen, direction, old);
  if (circle) circle_.toggle(screen, range_circle_box(g_.s.GMARKobj, now.column, now.row));
}

// The column or row the step uncovers, at the picture's edge.
void MapView::compose_exposed_squares(Bitmap& picture, int direction, ViewOrigin old) {
  const bool column = direction == SCROLL_LEFT || direction == SCROLL_RIGHT;
  const bool far_edge = direction == SCROLL_RIGHT || direction == SCROLL_DOWN;
  const int edge_pixel = far_edge ? kViewPixels - kSquarePixels : 0;
  const int line = (column ? old.column : old.row) + (far_edge ? kViewSquares + 1 : 0);
  forget_reusable();
  for (int k = 1; k <= kViewSquares; ++k) {
    const int along = kSquarePixels * (k - 1);
    if (column) compose_tactical_square(picture, line, old.row + k, {edge_pixel, along});
    else compose_tactical_square(picture, old.column + k, line, {along, edge_pixel});
  }
  forget_reusable();
}

}  // namespace thalvane
