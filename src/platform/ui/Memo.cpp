// Memos wrap their lines at every layout, so a change of width or font
// shows at once; the scroll bar counts wrapped lines.
#include "platform/ui/Memo.h"

#include <algorithm>

#include "platform/ui/Look.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace thalvane::platform {

namespace {
// Keeps the text twice: lines_ as it was entered, and shown_ as the pieces layout wraps from it.
// Edits change lines_ and call invalidate, so shown_, line_height_ and the scroll range stay as
// they were until the next layout. Painting and paging read those laid-out values. lines_ needs at
// least one entry, because key_down and text_input use its last line without checking.
constexpr int kBorder = 2;
constexpr int kMargin = 2;
constexpr int kWheelLines = 3;
}  // namespace

Memo::Memo(Control& parent) : Control(parent) {
  color = colors::window;
  set_bounds(0, 0, 185, 89);
}

std::string Memo::text() const {
  std::string joined;
  // The break goes before each line but the first, so "a" and an empty line give "a\n" and the
  // empty last line is kept.
  for (std::size_t i = 0; i < lines_.size(); ++i) joined += (i ? "\n" : "") + lines_[i];
  return joined;
}

void Memo::set_text(std::string_view text) {
  lines_ = split_lines(text);
  scroll_.set_position(0);
  invalidate();
}

void Memo::add_line(std::string_view line) {
  // One empty line stands for an empty memo, so the first line added replaces it; otherwise the
  // text would begin with a blank line.
  if (lines_.size() == 1 && lines_[0].empty()) {
    lines_[0] = std::string(line);
  } else {
    lines_.emplace_back(line);
  }
  invalidate();
}

Rect Memo::text_area() const {
  return {kBorder + kMargin, kBorder, width() - kBorder - look::kScrollBarWidth - kMargin, height() - kBorder};
}

Rect Memo::bar_area() const {
  return {width() - kBorder - look::kScrollBarWidth, kBorder, width() - kBorder, height() - kBorder};
}

// Counts whole lines: a memo 89 high has 85 pixels for text, which is 6 lines of 13. The minimum
// of 1 keeps the page keys moving in a very low memo.
int Memo::visible_lines() const { return std::max(1, text_area().height() / std::max(line_height_, 1)); }

void Memo::layout(FontCache& fonts) {
  Bitmap scratch;
  Canvas measure(scratch, &fonts);
  measure.font = font;
  // Must be set before set_range below, since visible_lines divides by it.
  line_height_ = std::max(measure.text_height("Ag"), 1);
  shown_.clear();
  for (const std::string& line : lines_) {
    for (auto& piece : wrap_text(measure, line, word_wrap ? text_area().width() : 0)) shown_.push_back(std::move(piece));
  }
  scroll_.set_range(static_cast<int>(shown_.size()), visible_lines());
}

void Memo::paint(Canvas& surface, Point origin) {
  look::sunken_box(surface, rect_at(origin.x, origin.y, width(), height()), color);
  const Rect area = text_area().moved(origin.x, origin.y);
  {
    // Cuts off a last line that fits only in part. The block ends the clip before the scroll bar
    // is painted, which lies outside this area.
    const look::ClipTo clip(surface, area);
    int y = area.y1;
    for (std::size_t i = static_cast<std::size_t>(scroll_.position()); i < shown_.size() && y < area.y2; ++i) {
      look::text_at(surface, area.x1, y, shown_[i], usable());
      y += line_height_;
    }
  }
  scroll_.paint(surface, bar_area().moved(origin.x, origin.y));
}

void Memo::scroll_by(int lines) {
  scroll_.set_position(scroll_.position() + lines);
  invalidate();
}

void Memo::mouse_down(const MouseArgs& args) {
  if (bar_area().contains(args.x, args.y)) scroll_.press(bar_area(), {args.x, args.y});
  Control::mouse_down(args);
}

void Memo::mouse_move(const MouseArgs& args) {
  scroll_.drag(bar_area(), {args.x, args.y});
  Control::mouse_move(args);
}

void Memo::mouse_up(const MouseArgs& args, bool inside) {
  scroll_.release();
  Control::mouse_up(args, inside);
}

bool Memo::key_down(int key, Modifiers) {
  switch (key) {
    case KEY_UP: scroll_by(-1); return true;
    case KEY_DOWN: scroll_by(1); return true;
    case KEY_PAGE_UP: scroll_by(-visible_lines()); return true;
    case KEY_PAGE_DOWN: scroll_by(visible_lines()); return true;
    case KEY_ENTER:
      // Returning false leaves the key unhandled; the scrolling keys above work in a read-only
      // memo too.
      if (read_only) return false;
      lines_.emplace_back();
      invalidate();
      return true;
    case KEY_BACKSPACE:
      if (read_only) return false;
      if (!lines_.back().empty()) {
        std::string& last = lines_.back();
        // A character can take several bytes, so the erase runs from where the last one starts to
        // the end of the line.
        last.erase(utf8::previous(last, last.size()));
      } else if (lines_.size() > 1) {
        // Takes back an Enter. The only line is never removed, which keeps lines_.back() valid.
        lines_.pop_back();
      }
      invalidate();
      return true;
    default: return false;
  }
}

void Memo::text_input(std::string_view typed) {
  if (read_only) return;
  lines_.back() += typed;
  invalidate();
}

bool Memo::wheel(int steps) {
  // A positive step moves towards the start: one step shows the text from 3 lines higher.
  scroll_by(-steps * kWheelLines);
  return true;
}

}  // namespace thalvane::platform
