// A speed button: a caption and an optional glyph (its bottom-left colour
// transparent); flat ones show a face only under the mouse or when down.
// Buttons of one non-zero group inside the same parent stay down one at a
// time; a button of group 0 only looks down while pressed, unless down is set.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Button.h"

namespace thalvane::platform {

class SpeedButton : public Button {
 public:
  explicit SpeedButton(Control& parent);

  bool flat = false;
  Bitmap glyph;
  int group_index = 0;
  bool down = false;

  void paint(Canvas& surface, Point origin) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  bool shows_hover() const override { return flat; }

 private:
  void press_down_in_group();
};

}  // namespace thalvane::platform
