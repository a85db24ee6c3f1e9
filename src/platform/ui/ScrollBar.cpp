// Scroll bar geometry: the arrow buttons are square, the thumb's length is
// in proportion to the page, at least 8 pixels.
#include "platform/ui/ScrollBar.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
// Turns a count, a page and a position into a thumb on the track between two arrow buttons, and
// pointer input back into a position. press steps, pages or grabs the thumb, and drag follows the
// grabbed one. Both change the position through set_position, whose result tells whether it moved.
constexpr int kArrow = look::kScrollBarWidth;
constexpr int kMinThumb = 8;
}  // namespace

void ScrollBar::set_range(int count, int page) {
  count_ = std::max(count, 0);
  page_ = std::max(page, 1);
  // A smaller range can leave the old position out of bounds, so it is clamped again.
  set_position(position_);
}

bool ScrollBar::set_position(int position) {
  const int clamped = std::clamp(position, 0, max_position());
  if (clamped == position_) return false;
  position_ = clamped;
  return true;
}

int ScrollBar::track_length(Rect area) const {
  return std::max((vertical_ ? area.height() : area.width()) - 2 * kArrow, 0);
}

Rect ScrollBar::thumb(Rect area) const {
  const int track = track_length(area);
  // A track of 100 with a count of 50 and a page of 10 gives a thumb of 20. The outer min keeps
  // the thumb inside a track shorter than kMinThumb.
  const int length = std::min(track, std::max(kMinThumb, count_ > 0 ? track * page_ / count_ : track));
  const int max = max_position();
  const int offset = max > 0 ? (track - length) * position_ / max : 0;
  if (vertical_) return rect_at(area.x1, area.y1 + kArrow + offset, area.width(), length);
  return rect_at(area.x1 + kArrow + offset, area.y1, length, area.height());
}

void ScrollBar::paint(Canvas& canvas, Rect area) const {
  look::fill(canvas, area, look::kLight);
  const Rect first = vertical_ ? rect_at(area.x1, area.y1, area.width(), kArrow)
                               : rect_at(area.x1, area.y1, kArrow, area.height());
  const Rect last = vertical_ ? rect_at(area.x1, area.y2 - kArrow, area.width(), kArrow)
                              : rect_at(area.x2 - kArrow, area.y1, kArrow, area.height());
  const Color arrows = needed() ? colors::black : look::kGreyText;
  for (const Rect& r : {first, last}) {
    look::fill(canvas, r, colors::button_face);
    look::button_edge(canvas, r, false);
  }
  look::arrow(canvas, first, vertical_ ? look::Arrow::up : look::Arrow::left, arrows);
  look::arrow(canvas, last, vertical_ ? look::Arrow::down : look::Arrow::right, arrows);
  if (!needed()) return;
  const Rect t = thumb(area);
  look::fill(canvas, t, colors::button_face);
  look::button_edge(canvas, t, false);
}

bool ScrollBar::press(Rect area, Point p) {
  const int start = vertical_ ? area.y1 : area.x1, end = vertical_ ? area.y2 : area.x2;
  const int at = along(p);
  if (at < start + kArrow) return set_position(position_ - 1);
  if (at >= end - kArrow) return set_position(position_ + 1);
  const Rect t = thumb(area);
  const int t1 = vertical_ ? t.y1 : t.x1, t2 = vertical_ ? t.y2 : t.x2;
  if (at < t1) return set_position(position_ - page_);
  if (at >= t2) return set_position(position_ + page_);
  dragging_ = true;
  // Remembers where on the thumb it was grabbed, so that it does not jump to the pointer when the
  // drag begins.
  grab_ = at - t1;
  return false;
}

bool ScrollBar::drag(Rect area, Point p) {
  if (!dragging_) return false;
  const Rect t = thumb(area);
  const int length = vertical_ ? t.height() : t.width();
  const int room = track_length(area) - length;
  // A thumb that fills the track has nowhere to go, and room is the divisor below.
  if (room <= 0) return false;
  const int offset = along(p) - (vertical_ ? area.y1 : area.x1) - kArrow - grab_;
  // Inverts the offset in thumb, rounding to the nearest: with 80 pixels of room and a highest
  // position of 40, offset 21 gives 880 / 80 = 11. Offsets beyond the track are clamped by
  // set_position.
  return set_position((offset * max_position() + room / 2) / room);
}

}  // namespace thalvane::platform
