// An image: a picture drawn at the control's top-left, or stretched over
// it; with transparent on, the picture's bottom-left colour is not drawn.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"

namespace thalvane::platform {

class Image : public Control {
 public:
  explicit Image(Control& parent);

  Bitmap picture;
  bool stretch = false;
  bool transparent = false;

  void paint(Canvas& surface, Point origin) override;
};

}  // namespace thalvane::platform
