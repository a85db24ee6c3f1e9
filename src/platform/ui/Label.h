// A text on a form or panel: aligned left, centred or right, sized to its
// text when auto_size is on (a right-aligned label keeps its right edge),
// on its colour unless transparent, wrapped at words when word_wrap is on.
#pragma once

#include "platform/ui/Control.h"

namespace thalvane::platform {

class Label : public Control {
 public:
  explicit Label(Control& parent);

  Align alignment = Align::left;
  bool auto_size = true;
  bool transparent = false;
  bool word_wrap = false;

  void layout(FontCache& fonts) override;
  void paint(Canvas& surface, Point origin) override;
};

}  // namespace thalvane::platform
