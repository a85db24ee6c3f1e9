// Labels measure their text in their font to size themselves.
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/Look.h"
#include "platform/ui/TextLayout.h"

namespace thalvane::platform {

// Sizes a label to its caption and paints it line by line. layout and paint wrap by the same rule,
// so the measured height fits the painted lines as long as the surface carries the label's font,
// which paint does not set itself.
Label::Label(Control& parent) : Control(parent) {
  color = parent.color;
  set_bounds(0, 0, 65, 13);
}

void Label::layout(FontCache& fonts) {
  if (!auto_size) return;
  // Nothing is drawn on this bitmap; the canvas only needs it to measure.
  Bitmap scratch;
  Canvas measure(scratch, &fonts);
  measure.font = font;
  const int line_height = measure.text_height("Ag");
  const auto lines = wrap_text(measure, caption, word_wrap ? width() : 0);
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, measure.text_width(line));
  const int new_width = word_wrap ? width() : widest;
  const int new_height = line_height * static_cast<int>(lines.size());
  if (new_width == width() && new_height == height()) return;
  // Moves the left edge so the right one stays: left 100 and width 65 shrinking to 40 gives left
  // 125, and both end at 165.
  const int new_left = alignment == Align::right && !word_wrap ? left() + width() - new_width : left();
  set_bounds(new_left, top(), new_width, new_height);
}

void Label::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  if (!transparent) look::fill(surface, area, color);
  const int line_height = surface.text_height("Ag");
  int y = origin.y;
  for (const auto& line : wrap_text(surface, caption, word_wrap ? width() : 0)) {
    look::text_in(surface, rect_at(area.x1, y, area.width(), line_height), line, alignment, usable());
    y += line_height;
  }
}

}  // namespace thalvane::platform
