// The scroll bar of list boxes, memos and the draw grid: arrows at the
// ends, a track and a thumb; a press on an arrow moves one step, on the
// track one page, and dragging the thumb follows the mouse. Part of a
// control, not a control of its own.
#pragma once

#include "platform/gfx/Canvas.h"

namespace thalvane::platform {

class ScrollBar {
 public:
  explicit ScrollBar(bool vertical) : vertical_(vertical) {}

  // count steps in all, page of them seen at once.
  void set_range(int count, int page);
  // Whether there is anything to scroll.
  bool needed() const { return count_ > page_; }
  int position() const { return position_; }
  int max_position() const { return count_ > page_ ? count_ - page_ : 0; }
  // Clamped to 0..max_position(); true when the position changed.
  bool set_position(int position);
  int page() const { return page_; }

  void paint(Canvas& canvas, Rect area) const;
  // A press at p (inside area); true when the position changed.
  bool press(Rect area, Point p);
  // The mouse moved to p with the button held; true when the position changed.
  bool drag(Rect area, Point p);
  void release() { dragging_ = false; }
  bool dragging() const { return dragging_; }

 private:
  Rect thumb(Rect area) const;
  int along(Point p) const { return vertical_ ? p.y : p.x; }
  int track_length(Rect area) const;

  bool vertical_;
  int count_ = 0, page_ = 1, position_ = 0;
  bool dragging_ = false;
  int grab_ = 0;  // where in the thumb it was taken
};

}  // namespace thalvane::platform
