// Paint boxes keep their picture; on_paint starts from the parent's colour.
#include "platform/ui/PaintBox.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShownTexts.h"

namespace thalvane::platform {

// Keeps the drawing in picture_, so that a paint without on_paint just copies it to the surface.
// canvas_ draws on picture_ and records its texts in drawn_texts_, which paint passes on to the
// application. Both canvas() and paint call fit_picture first, so drawing meets a picture of the
// box's present size.
PaintBox::PaintBox(Control& parent) : Control(parent), canvas_(picture_, &parent.app().fonts()) {
  color = parent.color;
  canvas_.record_texts(&drawn_texts_);
  set_bounds(0, 0, 105, 105);
}

Canvas& PaintBox::canvas() {
  fit_picture();
  invalidate();
  return canvas_;
}

void PaintBox::invalidate_paint() {
  needs_paint_ = true;
  invalidate();
}

void PaintBox::draw_picture(Point at, const Bitmap& picture, const std::vector<DrawnText>& texts) {
  Canvas& target = canvas();
  target.draw(at.x, at.y, picture);
  const Rect covered = rect_at(at.x, at.y, picture.width(), picture.height());
  // A text that the picture touches even in part is dropped whole. The new ones are moved by `at`
  // and cut to the picture.
  std::erase_if(drawn_texts_, [&](const DrawnText& t) { return !t.area.intersect(covered).empty(); });
  for (const DrawnText& t : texts) drawn_texts_.push_back({t.area.moved(at.x, at.y).intersect(covered), t.text});
}

void PaintBox::fit_picture() {
  if (picture_.width() == width() && picture_.height() == height()) return;
  Bitmap resized(width(), height(), color);
  Canvas(resized).draw(0, 0, picture_);
  // The new contents move into the same object, because canvas_ was built on picture_.
  picture_ = std::move(resized);
  needs_paint_ = true;
}

void PaintBox::paint(Canvas& surface, Point origin) {
  fit_picture();
  const int form_paints = form().paint_count();
  if (on_paint && (needs_paint_ || painted_with_form_ != form_paints)) {
    look::fill(canvas_, rect_at(0, 0, width(), height()), parent()->color);
    drawn_texts_.clear();
    // Cleared before on_paint runs, so an invalidate_paint from inside the handler still counts
    // for the next paint.
    needs_paint_ = false;
    painted_with_form_ = form_paints;
    on_paint(canvas_);
  }
  surface.draw(origin.x, origin.y, picture_);
  drop_overwritten(drawn_texts_);
  app().add_screen_texts(drawn_texts_, origin, surface.visible_area());
}

}  // namespace thalvane::platform
