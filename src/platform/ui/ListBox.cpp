// List boxes: a 2-pixel sunken border, rows of item_height from the top
// line shown, the scroll bar at the right when needed.
#include "platform/ui/ListBox.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
// Shows rows of text with one selection and a scroll bar. Since items is public and can change
// without notice, painting and most input handlers call update_range before they use the scroll
// position. With the mouse, the press selects and the release runs on_click; the keys do both
// through select_by_key. set_item_index by itself does not run on_click.
constexpr int kBorder = 2;
constexpr int kWheelRows = 3;
}  // namespace

ListBox::ListBox(Control& parent) : Control(parent) {
  color = colors::window;
  set_bounds(0, 0, 121, 97);
}

void ListBox::add(std::string item) { insert(count(), std::move(item)); }

void ListBox::insert(int index, std::string item) {
  index = std::clamp(index, 0, count());
  items.insert(items.begin() + index, std::move(item));
  // With row 2 selected, inserting at 0 to 2 moves the selection to 3, and inserting at 3 leaves
  // it. No selection, -1, is below every index and stays.
  if (item_index_ >= index) ++item_index_;
  invalidate();
}

void ListBox::clear() {
  items.clear();
  item_index_ = -1;
  scroll_.set_range(0, 1);
  invalidate();
}

void ListBox::set_item_index(int index) {
  // An index out of range clears the selection instead of being clamped.
  item_index_ = index >= 0 && index < count() ? index : -1;
  if (item_index_ >= 0) scroll_into_view(item_index_);
  invalidate();
}

void ListBox::set_top_index(int index) {
  update_range();
  scroll_.set_position(index);
  invalidate();
}

std::string ListBox::shown_text() const {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? "\n" : "") + items[i];
  return joined;
}

std::string ListBox::selected_text() const {
  // The index is not compared with count() here, so code that shortens items directly must reset
  // the selection too.
  return item_index_ >= 0 ? items[static_cast<std::size_t>(item_index_)] : std::string();
}

// Counts whole rows only: the default height of 97 gives (97 - 4) / 13 = 7. The minimum of 1 keeps
// the page keys moving in a very low box.
int ListBox::visible_rows() const { return std::max(1, (height() - 2 * kBorder) / std::max(item_height, 1)); }

void ListBox::update_range() { scroll_.set_range(count(), visible_rows()); }

Rect ListBox::list_area() const {
  const int bar = scroll_.needed() ? look::kScrollBarWidth : 0;
  return {kBorder, kBorder, width() - kBorder - bar, height() - kBorder};
}

Rect ListBox::bar_area() const {
  return {width() - kBorder - look::kScrollBarWidth, kBorder, width() - kBorder, height() - kBorder};
}

void ListBox::scroll_into_view(int index) {
  update_range();
  if (index < scroll_.position()) scroll_.set_position(index);
  // With 7 rows from position 5, rows 5 to 11 show; index 12 sets position 12 - 7 + 1 = 6, just
  // enough to bring it in at the bottom.
  if (index >= scroll_.position() + visible_rows()) scroll_.set_position(index - visible_rows() + 1);
}

void ListBox::paint(Canvas& surface, Point origin) {
  update_range();
  look::sunken_box(surface, rect_at(origin.x, origin.y, width(), height()), color);
  const Rect list = list_area().moved(origin.x, origin.y);
  paint_rows(surface, list);
  if (scroll_.needed()) scroll_.paint(surface, bar_area().moved(origin.x, origin.y));
}

void ListBox::paint_rows(Canvas& surface, Rect list) {
  // The loop also draws a last row that fits only in part, and the clip cuts it off at the border.
  const look::ClipTo clip(surface, list);
  for (int row = 0; list.y1 + row * item_height < list.y2; ++row) {
    const int index = scroll_.position() + row;
    if (index >= count()) break;
    const Rect area = rect_at(list.x1, list.y1 + row * item_height, list.width(), item_height);
    const bool selected = index == item_index_;
    look::fill(surface, area, selected ? colors::highlight : color);
    surface.font = font;
    if (selected) surface.font.color = colors::highlight_text;
    if (on_draw_item) {
      // Prepared for the handler, so text it draws with the current brush matches the row's
      // background.
      surface.brush = {selected ? colors::highlight : color, BrushStyle::solid};
      on_draw_item(surface, index, area, selected);
    } else {
      look::text_in(surface, {area.x1 + 2, area.y1, area.x2, area.y2}, items[index], Align::left, usable());
    }
    if (selected && focused()) look::focus_rect(surface, area);
  }
}

void ListBox::mouse_down(const MouseArgs& args) {
  // Must come first, as both areas tested below depend on whether the bar is needed for the
  // current items.
  update_range();
  if (scroll_.needed() && bar_area().contains(args.x, args.y)) {
    scroll_.press(bar_area(), {args.x, args.y});
  } else if (args.button == MouseButton::left && list_area().contains(args.x, args.y)) {
    // A press at y 30 gives (30 - 2) / 13 = 2, the third row shown. Below the last item the
    // selection stays as it was.
    const int index = scroll_.position() + (args.y - kBorder) / std::max(item_height, 1);
    if (index < count()) set_item_index(index);
  }
  Control::mouse_down(args);
}

void ListBox::mouse_move(const MouseArgs& args) {
  scroll_.drag(bar_area(), {args.x, args.y});
  Control::mouse_move(args);
}

void ListBox::mouse_up(const MouseArgs& args, bool inside) {
  // Read before release() ends the drag. A drag that began on the bar and ended over the rows must
  // not count as a click.
  const bool on_bar = scroll_.dragging() || (scroll_.needed() && bar_area().contains(args.x, args.y));
  scroll_.release();
  if (on_mouse_up) on_mouse_up(args);
  if (inside && !on_bar && args.button == MouseButton::left && on_click) on_click();
}

void ListBox::select_by_key(int index) {
  // An empty list would give clamp an upper bound of -1, below its lower one.
  if (count() == 0) return;
  // From no selection, Up and Down both land on row 0. on_click runs even when the clamp leaves
  // the selection where it was.
  set_item_index(std::clamp(index, 0, count() - 1));
  if (on_click) on_click();
}

bool ListBox::key_down(int key, Modifiers) {
  switch (key) {
    case KEY_UP: select_by_key(item_index_ - 1); return true;
    case KEY_DOWN: select_by_key(item_index_ + 1); return true;
    case KEY_PAGE_UP: select_by_key(item_index_ - visible_rows()); return true;
    case KEY_PAGE_DOWN: select_by_key(item_index_ + visible_rows()); return true;
    case KEY_HOME: select_by_key(0); return true;
    case KEY_END: select_by_key(count() - 1); return true;
    default: return false;
  }
}

bool ListBox::wheel(int steps) {
  update_range();
  invalidate();
  // Positive steps scroll towards the top, three rows each. The result stays true at either end
  // while the bar is needed.
  return scroll_.set_position(scroll_.position() - steps * kWheelRows) || scroll_.needed();
}

}  // namespace thalvane::platform
