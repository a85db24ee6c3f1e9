// A paint box: an area the game draws on through its canvas, at any time
// (what is drawn stays until drawn over) or in on_paint, which runs when
// the box or its form is painted again. Mouse events as every control.
#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"

namespace thalvane::platform {

class PaintBox : public Control {
 public:
  explicit PaintBox(Control& parent);

  std::function<void(Canvas&)> on_paint;

  // The box's picture, its own size; drawing shows at the next composition.
  Canvas& canvas();
  // Runs on_paint again at the next composition.
  void invalidate_paint();
  // Copies picture onto the box at `at`, as a picture composed off screen:
  // the texts shown beneath it are hidden, and texts (written on the
  // picture, in its own coordinates) show instead.
  void draw_picture(Point at, const Bitmap& picture, const std::vector<DrawnText>& texts = {});

  void paint(Canvas& surface, Point origin) override;

 private:
  // Keeps the picture the size of the box, what was drawn staying at the top left.
  void fit_picture();

  Bitmap picture_;
  Canvas canvas_;
  std::vector<DrawnText> drawn_texts_;
  bool needs_paint_ = true;
  int painted_with_form_ = -1;  // the form's paint count when on_paint last ran
};

}  // namespace thalvane::platform
