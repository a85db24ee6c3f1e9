// Draw grids: cells are laid out left to right from the first column shown
// and top to bottom from the first body row shown, fixed rows always on
// top; a grid line follows every cell.
#include "platform/ui/DrawGrid.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
// Shows a table of cells whose contents a callback draws, and keeps one body row current. The
// public fields can change at any time without notice, so painting, hit testing and scrolling
// first call update_ranges, which refits both scroll bars; the geometry helpers then read the
// bars' state. Clicks and keys both end in select_cell, which asks the query, stores the cell and
// scrolls it into view. A press on a scroll bar is remembered in dragging_ until the button is
// released.
constexpr int kBorder = 2;
}

DrawGrid::DrawGrid(Control& parent) : Control(parent) {
  color = colors::window;
  set_bounds(0, 0, 320, 120);
}

void DrawGrid::set_col_width(int col, int width) {
  if (col < 0) return;
  // Columns skipped over are filled with -1, which col_width reads as "use the default"; 0 is a
  // real width and leaves the column without pixels.
  if (static_cast<int>(widths_.size()) <= col) widths_.resize(static_cast<std::size_t>(col) + 1, -1);
  widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  invalidate();
}

int DrawGrid::col_width(int col) const {
  const bool set = col >= 0 && col < static_cast<int>(widths_.size()) && widths_[static_cast<std::size_t>(col)] >= 0;
  return set ? widths_[static_cast<std::size_t>(col)] : default_col_width;
}

int DrawGrid::visible_body_rows() const {
  const int step = default_row_height + grid_line_width;
  const int body = cells_area().height() - fixed_rows * step;
  // At least 1, so that Page Up and Page Down still move in a grid too low for a whole row.
  return std::max(1, body / std::max(step, 1));
}

void DrawGrid::update_ranges() {
  int total = 0;
  for (int c = 0; c < col_count; ++c) total += col_width(c) + grid_line_width;
  const int room = width() - 2 * kBorder;
  // Each column counts with its grid line: five default columns take 5 * 65 = 325 pixels, more
  // than the 316 inside a grid 320 wide, so the horizontal bar is wanted.
  const bool wide = total > room && (scroll_bars == ScrollBars::horizontal || scroll_bars == ScrollBars::both);
  const bool tall_allowed = scroll_bars == ScrollBars::vertical || scroll_bars == ScrollBars::both;
  const int bar = look::kScrollBarWidth;
  const int body_rows = std::max(row_count - fixed_rows, 0);
  const int step = default_row_height + grid_line_width;
  // The horizontal bar takes height away from the rows, so wide has to be settled before this.
  // Fixed rows do not scroll and are taken off as well.
  const int rows_room = std::max(1, (height() - 2 * kBorder - (wide ? bar : 0) - fixed_rows * step) / std::max(step, 1));
  vscroll_.set_range(tall_allowed ? body_rows : 0, rows_room);
  // Columns scroll one at a time; the last position shows the last column at the left.
  hscroll_.set_range(wide ? col_count : 0, wide ? 1 : col_count);
}

Rect DrawGrid::cells_area() const {
  return {kBorder, kBorder, width() - kBorder - (vscroll_.needed() ? look::kScrollBarWidth : 0),
          height() - kBorder - (hscroll_.needed() ? look::kScrollBarWidth : 0)};
}

int DrawGrid::row_y(int row) const {
  const int step = default_row_height + grid_line_width;
  if (row < fixed_rows) return kBorder + row * step;
  if (row < top_row()) return -1;
  // With one fixed row, a step of 25 and top row 3, row 4 lies at 2 + (1 + 4 - 3) * 25 = 52. Rows
  // below the bottom edge get a position too; callers cut them off against cells_area.
  return kBorder + (fixed_rows + row - top_row()) * step;
}

int DrawGrid::col_x(int col) const {
  if (col < left_col()) return -1;
  int x = kBorder;
  for (int c = left_col(); c < col; ++c) x += col_width(c) + grid_line_width;
  return x;
}

Rect DrawGrid::cell_rect(int col, int row) {
  update_ranges();
  const int x = col_x(col), y = row_y(row);
  if (x < 0 || y < 0 || col >= col_count || row >= row_count) return {};
  // A cell partly out of view comes back cut to its visible part, and one wholly outside comes
  // back empty.
  return rect_at(x, y, col_width(col), default_row_height).intersect(cells_area());
}

bool DrawGrid::cell_at(int x, int y, int& col, int& row) {
  for (int r = 0; r < row_count; ++r) {
    for (int c = left_col(); c < col_count; ++c) {
      // Grid lines belong to no cell, so a click on one finds nothing.
      if (cell_rect(c, r).contains(x, y)) {
        col = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

bool DrawGrid::select_cell(int col, int row) {
  if (row < fixed_rows || row >= row_count || col < 0 || col >= col_count) return false;
  // The query runs before anything is stored, so a refusal leaves the current cell and the scroll
  // position as they were.
  if (on_select_cell && !on_select_cell(col, row)) return false;
  row_ = row;
  col_ = col;
  update_ranges();
  if (row < top_row()) set_top_row(row);
  // Scrolls just far enough to make the row the last one shown: with three body rows visible,
  // choosing row 6 puts row 4 at the top.
  if (row >= top_row() + visible_body_rows()) set_top_row(row - visible_body_rows() + 1);
  invalidate();
  return true;
}

void DrawGrid::set_top_row(int row) {
  update_ranges();
  vscroll_.set_position(row - fixed_rows);
  invalidate();
}

void DrawGrid::paint_cell(Canvas& surface, Point origin, int col, int row) {
  const Rect area = cell_rect(col, row).moved(origin.x, origin.y);
  if (area.empty()) return;
  const GridCellState state{row < fixed_rows, row == row_ && row >= fixed_rows};
  const Color back = state.fixed ? fixed_color : state.selected ? colors::highlight : color;
  look::fill(surface, area, back);
  if (state.fixed) look::edge(surface, area, look::kHighlight, look::kShadow);
  // Font, brush and pen are set afresh for each cell, so what on_draw_cell changes in one does not
  // carry over to the next.
  surface.font = font;
  if (state.selected) surface.font.color = colors::highlight_text;
  surface.brush = {back, BrushStyle::solid};
  surface.pen = Pen{};
  // Keeps the callback's drawing inside the cell; long text would otherwise run over its
  // neighbours.
  const look::ClipTo clip(surface, area);
  if (on_draw_cell) on_draw_cell(surface, col, row, area, state);
}

void DrawGrid::paint(Canvas& surface, Point origin) {
  update_ranges();
  // The box is given the line colour and the cells are painted over it; the gaps left between them
  // are the grid lines.
  look::sunken_box(surface, rect_at(origin.x, origin.y, width(), height()), line_color);
  {
    const look::ClipTo clip(surface, cells_area().moved(origin.x, origin.y));
    for (int r = 0; r < row_count; ++r) {
      if (row_y(r) < 0 || row_y(r) >= cells_area().y2) continue;
      for (int c = left_col(); c < col_count && col_x(c) < cells_area().x2; ++c) paint_cell(surface, origin, c, r);
    }
  }
  if (vscroll_.needed()) vscroll_.paint(surface, vbar_area().moved(origin.x, origin.y));
  if (hscroll_.needed()) hscroll_.paint(surface, hbar_area().moved(origin.x, origin.y));
}

Rect DrawGrid::vbar_area() const {
  const Rect cells = cells_area();
  return {cells.x2, cells.y1, cells.x2 + look::kScrollBarWidth, cells.y2};
}

Rect DrawGrid::hbar_area() const {
  const Rect cells = cells_area();
  return {cells.x1, cells.y2, cells.x2, cells.y2 + look::kScrollBarWidth};
}

void DrawGrid::mouse_down(const MouseArgs& args) {
  update_ranges();
  const Rect vbar = vbar_area(), hbar = hbar_area();
  pressed_on_cell_ = false;
  if (vscroll_.needed() && vbar.contains(args.x, args.y)) {
    vscroll_.press(vbar, {args.x, args.y});
    dragging_ = &vscroll_;
  } else if (hscroll_.needed() && hbar.contains(args.x, args.y)) {
    hscroll_.press(hbar, {args.x, args.y});
    dragging_ = &hscroll_;
  } else if (int c = 0, r = 0; args.button == MouseButton::left && cell_at(args.x, args.y, c, r)) {
    // Stays false when the press hit a header cell or the query refused, which keeps mouse_up from
    // running on_click.
    pressed_on_cell_ = select_cell(c, r);
  }
  Control::mouse_down(args);
}

void DrawGrid::mouse_move(const MouseArgs& args) {
  if (dragging_) dragging_->drag(dragging_ == &vscroll_ ? vbar_area() : hbar_area(), {args.x, args.y});
  Control::mouse_move(args);
}

void DrawGrid::mouse_up(const MouseArgs& args, bool inside) {
  if (dragging_) dragging_->release();
  dragging_ = nullptr;
  // Control::mouse_up is not called here because it would run on_click after any left release
  // inside, including one that ends a scroll bar drag.
  if (on_mouse_up) on_mouse_up(args);
  if (inside && pressed_on_cell_ && args.button == MouseButton::left && on_click) on_click();
  pressed_on_cell_ = false;
}

void DrawGrid::move_to_row(int row) {
  // Without a body row the bounds of the clamp below would be reversed, which std::clamp does not
  // allow.
  if (row_count <= fixed_rows) return;
  // A move by key counts as a click. At either end the clamp selects the same row again, and
  // on_click still runs.
  if (select_cell(col_, std::clamp(row, fixed_rows, row_count - 1)) && on_click) on_click();
}

bool DrawGrid::key_down(int key, Modifiers) {
  switch (key) {
    case KEY_UP: move_to_row(row_ - 1); return true;
    case KEY_DOWN: move_to_row(row_ + 1); return true;
    case KEY_PAGE_UP: move_to_row(row_ - visible_body_rows()); return true;
    case KEY_PAGE_DOWN: move_to_row(row_ + visible_body_rows()); return true;
    case KEY_HOME: move_to_row(fixed_rows); return true;
    case KEY_END: move_to_row(row_count - 1); return true;
    default: return false;
  }
}

bool DrawGrid::wheel(int steps) {
  update_ranges();
  invalidate();
  // A grid that needs its bar reports the wheel as used even when it is already at the end and
  // does not move.
  return vscroll_.set_position(vscroll_.position() - steps * 3) || vscroll_.needed();
}

}  // namespace thalvane::platform
