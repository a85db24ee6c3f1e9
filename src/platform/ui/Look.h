// The plain desktop look the controls share: light grey faces, 3-D bevels,
// arrows, check marks, greyed text, and text placed in a box. Private to
// the toolkit.
#pragma once

#include <string_view>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Control.h"

namespace thalvane::platform::look {

constexpr Color kHighlight{255, 255, 255};
constexpr Color kLight{223, 223, 223};
constexpr Color kShadow{128, 128, 128};
constexpr Color kDarkShadow{0, 0, 0};
constexpr Color kGreyText{128, 128, 128};
constexpr Color kHintBack{255, 255, 225};
constexpr int kScrollBarWidth = 16;

enum class Bevel : std::uint8_t { none, raised, lowered };
enum class Arrow : std::uint8_t { up, down, left, right };

void fill(Canvas& canvas, Rect r, Color color);
// A one-pixel edge: top and left in one colour, bottom and right in the other.
void edge(Canvas& canvas, Rect r, Color top_left, Color bottom_right);
// The two-pixel edge of a button (raised) or of an edit or list (lowered).
void button_edge(Canvas& canvas, Rect r, bool pressed);
void sunken_edge(Canvas& canvas, Rect r);
// The white (or other) box of an edit, a list or a memo: filled, with a sunken edge.
void sunken_box(Canvas& canvas, Rect r, Color face);
// A panel bevel of the given width.
void bevel(Canvas& canvas, Rect r, Bevel kind, int width);
// A small solid triangle centred in r.
void arrow(Canvas& canvas, Rect r, Arrow direction, Color color);
void check_mark(Canvas& canvas, Rect box, Color color);
// A dotted rectangle just inside r (the focus mark).
void focus_rect(Canvas& canvas, Rect r);
// One line of text in r, aligned across and centred down; greyed when disabled.
void text_in(Canvas& canvas, Rect r, std::string_view text, Align align, bool enabled);
// Text with its cell's top-left at (x, y), greyed (embossed) when disabled.
void text_at(Canvas& canvas, int x, int y, std::string_view text, bool enabled);

// Limits drawing to a rectangle (within the clip already set) until it ends.
class ClipTo {
 public:
  ClipTo(Canvas& canvas, Rect r) : canvas_(canvas), outer_(canvas.visible_area()) {
    canvas_.set_clip(r.intersect(outer_));
  }
  ~ClipTo() { canvas_.set_clip(outer_); }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  Canvas& canvas_;
  Rect outer_;
};

}  // namespace thalvane::platform::look
