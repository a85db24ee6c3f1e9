// Composing the surface: every shown form in stack order (frame, its own
// picture, then its controls, each clipped to its parent), the hint on top;
// the texts drawn on the way are kept as the texts on the screen.
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShownTexts.h"

namespace thalvane::platform {

namespace {

const Font kTitleFont = font_points("MS Sans Serif", 8, true, colors::white);
const Font kHintFont = font_points("MS Sans Serif", 8);

void draw_frame(Canvas& canvas, const Form& form, bool active) {
  const Rect frame = form.frame_rect();
  look::fill(canvas, frame, colors::button_face);
  look::button_edge(canvas, frame, false);
  // Rectangles include their last row and column, hence the 1 taken off the title's height.
  const Rect title = {frame.x1 + kFrameWidth, frame.y1 + kFrameWidth, frame.x2 - kFrameWidth,
                      frame.y1 + kFrameWidth + kTitleBarHeight - 1};
  look::fill(canvas, title, active ? colors::navy : colors::grey);
  canvas.font = kTitleFont;
  if (!active) canvas.font.color = colors::silver;
  look::text_in(canvas, {title.x1 + 4, title.y1, title.x2, title.y2}, form.caption, Align::left, true);
}

}  // namespace

void Application::compose_if_dirty() {
  if (dirty_ && !composing_) compose();
}

void Application::compose() {
  composing_ = true;
  // Cleared before painting, so that an invalidate() made by a paint handler survives and leads to
  // another composition.
  dirty_ = false;
  screen_texts_.clear();
  Canvas canvas(surface_, &fonts_);
  canvas.record_texts(&screen_texts_);
  // A form that fills the surface hides the black behind it.
  const Rect whole = rect_at(0, 0, kSurfaceWidth, kSurfaceHeight);
  if (stack_.empty() || stack_.front()->frame_rect() != whole) look::fill(canvas, whole, colors::black);
  for (Form* form : stack_) compose_form(canvas, *form);
  // The last form leaves its own clip behind, which would cut off the hint and the notice.
  canvas.set_clip(std::nullopt);
  draw_hint(canvas);
  draw_notice(canvas);
  if (keeping_seen_texts_) {
    for (const DrawnText& drawn : screen_texts_) seen_texts_.insert(drawn.text);
  }
  backend_.present(surface_);
  composing_ = false;
}

void Application::compose_form(Canvas& canvas, Form& form) {
  // The frame lies outside the client area, so the clip left by the form before must go first.
  canvas.set_clip(std::nullopt);
  if (form.border == FormBorder::single) draw_frame(canvas, form, &form == active_form());
  if (form.needs_paint_) form.paint_content();
  const Rect client = form.bounds();
  canvas.set_clip(client);
  canvas.draw(client.x1, client.y1, form.bitmap_);
  drop_overwritten(form.drawn_texts_);
  // These texts are placed relative to the form's own picture. With the client corner at 100, 50,
  // a text at 10, 20 is listed at 110, 70, and one wholly outside the client area is left out.
  add_screen_texts(form.drawn_texts_, {client.x1, client.y1}, client);
  compose_children(canvas, form, client);
}

// Paints each child and then its descendants before the next sibling, so later siblings lie on
// top. A hidden or fully clipped child takes its whole subtree with it.
void Application::compose_children(Canvas& canvas, Control& parent, Rect clip) {
  for (Control* child : parent.children()) {
    if (!child->visible()) continue;
    // Has to precede reading the rectangle, so that any change of size made by layout counts in
    // this composition.
    child->layout(fonts_);
    const Rect area = child->rect_on_surface().intersect(clip);
    if (area.empty()) continue;
    canvas.set_clip(area);
    // Pen, brush and font start afresh for each child, so that nothing set by the previous one
    // carries over.
    canvas.pen = Pen{};
    canvas.brush = Brush{};
    canvas.font = child->font;
    child->paint(canvas, child->origin_on_surface());
    compose_children(canvas, *child, area);
  }
}

void Application::add_screen_texts(const std::vector<DrawnText>& texts, Point offset, Rect clip) {
  for (const DrawnText& drawn : texts) {
    const Rect area = drawn.area.moved(offset.x, offset.y).intersect(clip);
    if (!area.empty()) screen_texts_.push_back({area, drawn.text});
  }
}

void Application::draw_hint(Canvas& canvas) {
  if (hint_text_.empty()) return;
  canvas.font = kHintFont;
  const TextExtent size = canvas.text_extent(hint_text_);
  const int w = size.width + 6, h = size.height + 4;
  // Pushes the box left where it would pass the right edge: a box 106 wide asked for at 780 lands
  // at 694 on the 800 pixel surface.
  const int x = std::clamp(hint_at_.x, 0, std::max(0, kSurfaceWidth - w));
  int y = hint_at_.y;
  // hint_at_ lies 20 below the mouse, so taking off 40 and the height puts the box above it. With
  // the mouse at 590 and a height of 17, y goes from 610 to 553.
  if (y + h > kSurfaceHeight) y = std::max(0, hint_at_.y - 40 - h);
  const Rect box = rect_at(x, y, w, h);
  look::fill(canvas, box, look::kHintBack);
  look::edge(canvas, box, colors::black, colors::black);
  look::text_at(canvas, x + 3, y + 2, hint_text_, true);
}

}  // namespace thalvane::platform
