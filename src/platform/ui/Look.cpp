// The desktop look: bevels of highlight, light, shadow and dark shadow.
#include "platform/ui/Look.h"

namespace thalvane::platform::look {

// Everything but the focus mark and the text is built from filled rectangles: fill swaps in a
// solid brush and then restores the caller's, edge lays four one-pixel strips with it, and the
// bevels nest calls of edge. Rectangles are half-open, with x2 and y2 just outside the area.
// text_in only works out a position and leaves the drawing to text_at, which puts brush and font
// colour back as they were.
void fill(Canvas& canvas, Rect r, Color color) {
  const Brush saved = canvas.brush;
  canvas.brush = {color, BrushStyle::solid};
  canvas.fill_rect(r);
  canvas.brush = saved;
}

void edge(Canvas& canvas, Rect r, Color top_left, Color bottom_right) {
  // An empty r would still get strips one pixel thick, partly outside it; the inner ring of a box
  // 2 pixels wide comes out empty this way.
  if (r.empty()) return;
  fill(canvas, {r.x1, r.y1, r.x2, r.y1 + 1}, top_left);
  fill(canvas, {r.x1, r.y1, r.x1 + 1, r.y2}, top_left);
  // Drawn after the top and left strips, so the second colour takes the shared corners at top
  // right and bottom left.
  fill(canvas, {r.x1, r.y2 - 1, r.x2, r.y2}, bottom_right);
  fill(canvas, {r.x2 - 1, r.y1, r.x2, r.y2}, bottom_right);
}

void button_edge(Canvas& canvas, Rect r, bool pressed) {
  if (pressed) {
    edge(canvas, r, kDarkShadow, kHighlight);
    edge(canvas, {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, kShadow, kLight);
    return;
  }
  edge(canvas, r, kHighlight, kDarkShadow);
  edge(canvas, {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, kLight, kShadow);
}

void sunken_edge(Canvas& canvas, Rect r) {
  edge(canvas, r, kShadow, kHighlight);
  edge(canvas, {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, kDarkShadow, kLight);
}

void sunken_box(Canvas& canvas, Rect r, Color face) {
  fill(canvas, r, face);
  sunken_edge(canvas, r);
}

void bevel(Canvas& canvas, Rect r, Bevel kind, int width) {
  if (kind == Bevel::none) return;
  const bool raised = kind == Bevel::raised;
  // Ring i lies i pixels in: width 2 on a 10 x 10 box draws a 10 x 10 ring and an 8 x 8 one. A
  // width of 0 or less draws nothing.
  for (int i = 0; i < width; ++i) {
    edge(canvas, {r.x1 + i, r.y1 + i, r.x2 - i, r.y2 - i}, raised ? kHighlight : kShadow,
         raised ? kShadow : kHighlight);
  }
}

void arrow(Canvas& canvas, Rect r, Arrow direction, Color color) {
  // With cy = 10 an up arrow fills rows 8 to 11, from 1 pixel wide at the tip to 7 at the base; a
  // down arrow fills the same rows the other way round.
  const int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
  for (int i = 0; i < 4; ++i) {  // row i of the triangle is 2i + 1 pixels long, the tip first
    switch (direction) {
      case Arrow::up: fill(canvas, {cx - i, cy - 2 + i, cx + i + 1, cy - 1 + i}, color); break;
      case Arrow::down: fill(canvas, {cx - i, cy + 1 - i, cx + i + 1, cy + 2 - i}, color); break;
      case Arrow::left: fill(canvas, {cx - 2 + i, cy - i, cx - 1 + i, cy + i + 1}, color); break;
      case Arrow::right: fill(canvas, {cx + 1 - i, cy - i, cx + 2 - i, cy + i + 1}, color); break;
    }
  }
}

void check_mark(Canvas& canvas, Rect box, Color color) {
  const int x = box.x1 + 3, y = box.y1 + 5;
  for (int i = 0; i < 7; ++i) {
    // dy runs 0, 1, 2, 1, 0, -1, -2: a short stroke down, then a longer one up. With strips 3
    // pixels high the mark covers offsets 3 to 9 of the box both ways.
    const int dy = i < 3 ? i : 4 - i;
    fill(canvas, rect_at(x + i, y + dy, 1, 3), color);
  }
}

void focus_rect(Canvas& canvas, Rect r) {
  for (int x = r.x1; x < r.x2; x += 2) {
    canvas.set_pixel(x, r.y1, colors::black);
    canvas.set_pixel(x, r.y2 - 1, colors::black);
  }
  for (int y = r.y1; y < r.y2; y += 2) {
    canvas.set_pixel(r.x1, y, colors::black);
    canvas.set_pixel(r.x2 - 1, y, colors::black);
  }
}

void text_at(Canvas& canvas, int x, int y, std::string_view text, bool enabled) {
  const Brush saved_brush = canvas.brush;
  canvas.brush.style = BrushStyle::clear;
  if (enabled) {
    canvas.text_out(x, y, text);
  } else {
    const Color colour = canvas.font.color;
    // The highlight goes first, one pixel down and right, so that the grey text covers it where
    // the two overlap.
    canvas.font.color = kHighlight;
    canvas.text_out(x + 1, y + 1, text);
    canvas.font.color = kGreyText;
    canvas.text_out(x, y, text);
    canvas.font.color = colour;
  }
  canvas.brush = saved_brush;
}

void text_in(Canvas& canvas, Rect r, std::string_view text, Align align, bool enabled) {
  const TextExtent size = canvas.text_extent(text);
  int x = r.x1;
  // A 40 pixel text in a 100 pixel box starts 30 in. A text wider than r gives a negative offset
  // and sticks out on both sides, as nothing is clipped here.
  if (align == Align::center) x = r.x1 + (r.width() - size.width) / 2;
  if (align == Align::right) x = r.x2 - size.width;
  text_at(canvas, x, r.y1 + (r.height() - size.height) / 2, text, enabled);
}

}  // namespace thalvane::platform::look
