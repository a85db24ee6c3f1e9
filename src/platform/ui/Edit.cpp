// Edits keep the caret inside the box by scrolling the text sideways.
#include "platform/ui/Edit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/ui/Application.h"
#include "platform/ui/Look.h"
#include "platform/ui/Utf8.h"

namespace thalvane::platform {

namespace {
// Holds one line of UTF-8 text in caption, with the caret as a byte offset that has to stay on a
// character boundary. Keys and typed text change the caption and report through changed, while
// set_text replaces it without running on_change. Selection is all or nothing, a single flag that
// the next edit, caret move or click clears. Painting also settles the sideways scroll, which
// mouse_down then uses to turn a click into a text position.
constexpr int kInset = 4;
}

Edit::Edit(Control& parent) : Control(parent) {
  color = colors::window;
  set_bounds(0, 0, 121, 21);
}

void Edit::set_text(std::string text) {
  caption = std::move(text);
  caret_ = caption.size();
  all_selected_ = false;
  invalidate();
}

void Edit::select_all() {
  all_selected_ = !caption.empty();
  caret_ = caption.size();
  invalidate();
}

void Edit::erase_selection() {
  all_selected_ = false;
  erase_range(0, caption.size());
}

void Edit::paint(Canvas& surface, Point origin) {
  const Rect whole = rect_at(origin.x, origin.y, width(), height());
  look::sunken_box(surface, whole, usable() ? color : colors::button_face);
  const Rect inner = {whole.x1 + kInset, whole.y1 + 2, whole.x2 - kInset, whole.y2 - 2};
  const int caret_x = surface.text_width(std::string_view(caption).substr(0, caret_));
  // Scrolls by the least that shows the caret: in a box 113 pixels wide inside, a caret at 150
  // gives a scroll of 38 and lands on the last column, 112.
  if (caret_x - scroll_x_ > inner.width() - 1) scroll_x_ = caret_x - inner.width() + 1;
  if (caret_x < scroll_x_) scroll_x_ = caret_x;
  const look::ClipTo clip(surface, inner);
  const int text_y = inner.y1 + (inner.height() - surface.text_height("Ag")) / 2;
  if (all_selected_ && usable()) return paint_selection(surface, inner, text_y);
  look::text_at(surface, inner.x1 - scroll_x_, text_y, caption, usable());
  if (focused()) look::fill(surface, rect_at(inner.x1 + caret_x - scroll_x_, text_y, 1, surface.text_height("Ag")), font.color);
}

void Edit::paint_selection(Canvas& surface, Rect inner, int text_y) {
  const int x = inner.x1 - scroll_x_;
  look::fill(surface, rect_at(x, text_y, surface.text_width(caption), surface.text_height("Ag")), colors::highlight);
  const Color colour = surface.font.color;
  surface.font.color = colors::highlight_text;
  look::text_at(surface, x, text_y, caption, true);
  surface.font.color = colour;
}

void Edit::mouse_down(const MouseArgs& args) {
  Bitmap scratch;
  // No surface is at hand outside painting, so a scratch canvas with the control's font does the
  // measuring.
  Canvas measure(scratch, &app().fonts());
  measure.font = font;
  const int target = args.x - kInset + scroll_x_;
  std::size_t best = 0;
  for (std::size_t pos = 0;; pos = utf8::next(caption, pos)) {
    const int x = measure.text_width(std::string_view(caption).substr(0, pos));
    const int best_x = measure.text_width(std::string_view(caption).substr(0, best));
    // The strict comparison keeps the earlier boundary when two are equally near.
    if (std::abs(x - target) < std::abs(best_x - target)) best = pos;
    if (pos >= caption.size()) break;
  }
  caret_ = best;
  all_selected_ = false;
  invalidate();
  Control::mouse_down(args);
}

void Edit::erase_range(std::size_t from, std::size_t to) {
  // Backspace at the start or Delete at the end gives an empty range, so on_change does not run.
  if (from >= to) return;
  caption.erase(from, to - from);
  caret_ = from;
  changed();
}

bool Edit::key_down(int key, Modifiers) {
  if (all_selected_ && (key == KEY_BACKSPACE || key == KEY_DELETE)) {
    if (!read_only) erase_selection();
    return true;
  }
  // Drops the selection for every key but Enter and remembers whether there was one: Left and
  // Right then jump to the start or end of the text, and the default case puts the flag back for
  // keys the edit does not use.
  const bool was_selected = std::exchange(all_selected_, key == KEY_ENTER && all_selected_);
  switch (key) {
    case KEY_LEFT: caret_ = was_selected ? 0 : utf8::previous(caption, caret_); break;
    case KEY_RIGHT: caret_ = was_selected ? caption.size() : utf8::next(caption, caret_); break;
    case KEY_HOME: caret_ = 0; break;
    case KEY_END: caret_ = caption.size(); break;
    case KEY_BACKSPACE:
      if (!read_only) erase_range(utf8::previous(caption, caret_), caret_);
      break;
    case KEY_DELETE:
      if (!read_only) erase_range(caret_, utf8::next(caption, caret_));
      break;
    case KEY_ENTER:
      if (on_enter) on_enter();
      return true;
    default: all_selected_ = was_selected; return false;
  }
  invalidate();
  return true;
}

void Edit::text_input(std::string_view typed) {
  if (read_only) return;
  // Selected text will be replaced, so it takes up no room.
  const std::size_t kept = all_selected_ ? 0 : utf8::length(caption);
  std::string accepted;
  // Without a limit the byte count of the typed text serves as room, as it is never less than its
  // number of characters.
  std::size_t room = max_length > 0 ? static_cast<std::size_t>(max_length) : typed.size() + kept;
  // The min keeps the unsigned room from wrapping when the text is already over the limit, which
  // set_text permits. With a limit of 10 and 8 characters kept, 2 more fit and the rest of the
  // typing is dropped.
  room -= std::min(room, kept);
  for (std::size_t pos = 0; pos < typed.size();) {
    const std::size_t end = utf8::next(typed, pos);
    if (static_cast<unsigned char>(typed[pos]) >= 0x20) {  // control characters are keys, not text
      if (room == 0) break;
      accepted += typed.substr(pos, end - pos);
      --room;
    }
    pos = end;
  }
  // Checked before the selection is touched, so typing that yields nothing leaves the selected
  // text in place.
  if (accepted.empty()) return;
  if (std::exchange(all_selected_, false)) {  // the typing replaces the selected text
    caption.clear();
    caret_ = 0;
  }
  caption.insert(caret_, accepted);
  caret_ += accepted.size();
  // Comes last, so on_change sees the text and the caret already in step.
  changed();
}

void Edit::changed() {
  invalidate();
  if (on_change) on_change();
}

}  // namespace thalvane::platform
