// A list box: lines of text in a sunken white box, one selectable at a
// time, with a vertical scroll bar when they do not fit. Lines can be
// inserted anywhere (the event log inserts at the top). on_draw_item, when
// set, draws each line instead (the background is filled first).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ScrollBar.h"

namespace thalvane::platform {

class ListBox : public Control {
 public:
  explicit ListBox(Control& parent);

  std::vector<std::string> items;
  int item_height = 13;
  std::function<void(Canvas&, int index, Rect area, bool selected)> on_draw_item;

  void add(std::string item);
  // Inserts before index (0: at the top); the selection stays on its line.
  void insert(int index, std::string item);
  void clear();
  int count() const { return static_cast<int>(items.size()); }
  // The selected line, -1 for none.
  int item_index() const { return item_index_; }
  void set_item_index(int index);
  int top_index() const { return scroll_.position(); }
  void set_top_index(int index);

  void paint(Canvas& surface, Point origin) override;
  void mouse_down(const MouseArgs& args) override;
  void mouse_move(const MouseArgs& args) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  bool key_down(int key, Modifiers modifiers) override;
  bool wheel(int steps) override;
  bool takes_focus() const override { return true; }
  // Every line, joined by "\n".
  std::string shown_text() const override;
  // The selected line ("" when none).
  std::string selected_text() const;

 private:
  int visible_rows() const;
  Rect list_area() const;  // inside the border, left of the scroll bar
  Rect bar_area() const;
  void update_range();
  void paint_rows(Canvas& surface, Rect list);
  void scroll_into_view(int index);
  void select_by_key(int index);

  ScrollBar scroll_{true};
  int item_index_ = -1;
};

}  // namespace thalvane::platform
