// A draw grid: rows and columns of cells that the game draws through
// on_draw_cell (the cell's background is filled first: fixed cells in the
// face colour, the current row in the highlight colour), fixed header rows
// at the top, column widths, a current row (whole-row selection) moved by
// clicks and the arrow keys, and scroll bars when the cells do not fit.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ScrollBar.h"

namespace thalvane::platform {

enum class ScrollBars : std::uint8_t { none, vertical, horizontal, both };

struct GridCellState {
  bool fixed = false;
  bool selected = false;
};

class DrawGrid : public Control {
 public:
  explicit DrawGrid(Control& parent);

  int col_count = 5;
  int row_count = 5;
  int fixed_rows = 1;
  int default_col_width = 64;
  int default_row_height = 24;
  int grid_line_width = 1;
  // Which scroll bars may show (each only when its cells do not fit);
  // columns beyond the width are cut off without a horizontal one.
  ScrollBars scroll_bars = ScrollBars::both;
  Color fixed_color = colors::button_face;
  Color line_color = colors::grey;
  std::function<void(Canvas&, int col, int row, Rect area, GridCellState state)> on_draw_cell;
  // Asked before a cell becomes the current one; false keeps the old one.
  std::function<bool(int col, int row)> on_select_cell;

  // The width of one column (others keep the default width).
  void set_col_width(int col, int width);
  int col_width(int col) const;
  // The current row and column (the first row below the header at start).
  int row() const { return row_; }
  int col() const { return col_; }
  // Makes (col, row) current when it is a cell below the header and the
  // select query allows it; false otherwise.
  bool select_cell(int col, int row);
  // The first row shown below the fixed rows, and the first column shown.
  int top_row() const { return fixed_rows + vscroll_.position(); }
  void set_top_row(int row);
  int left_col() const { return hscroll_.position(); }
  // The cell's rectangle in control coordinates (empty when not shown).
  Rect cell_rect(int col, int row);

  void paint(Canvas& surface, Point origin) override;
  void mouse_down(const MouseArgs& args) override;
  void mouse_move(const MouseArgs& args) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  bool key_down(int key, Modifiers modifiers) override;
  bool wheel(int steps) override;
  bool takes_focus() const override { return true; }

 private:
  void update_ranges();
  Rect cells_area() const;
  Rect vbar_area() const;
  Rect hbar_area() const;
  int row_y(int row) const;  // -1 when not shown
  int col_x(int col) const;  // -1 when not shown
  bool cell_at(int x, int y, int& col, int& row);
  void paint_cell(Canvas& surface, Point origin, int col, int row);
  void move_to_row(int row);
  int visible_body_rows() const;

  std::vector<int> widths_;
  ScrollBar vscroll_{true};
  ScrollBar hscroll_{false};
  ScrollBar* dragging_ = nullptr;
  int row_ = 1;
  int col_ = 0;
  bool pressed_on_cell_ = false;
};

}  // namespace thalvane::platform
