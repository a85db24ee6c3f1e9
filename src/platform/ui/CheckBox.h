// A check box: a small white box with a tick, and its caption to the
// right; a click (or Space while it has the focus) toggles it, then runs
// on_click.
#pragma once

#include "platform/ui/Control.h"

namespace thalvane::platform {

class CheckBox : public Control {
 public:
  explicit CheckBox(Control& parent);

  bool checked = false;

  void paint(Canvas& surface, Point origin) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  bool takes_focus() const override { return true; }
  bool key_down(int key, Modifiers modifiers) override;
  std::string shown_text() const override { return caption; }

 private:
  void toggle();
};

}  // namespace thalvane::platform
