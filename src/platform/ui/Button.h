// A push button: a raised face that sinks while pressed; a click runs
// on_click, and on a modal form a button with a modal result closes the
// form with it first.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace thalvane::platform {

class Button : public Control {
 public:
  explicit Button(Control& parent);

  ModalResult modal_result = ModalResult::none;

  void paint(Canvas& surface, Point origin) override;
  void mouse_down(const MouseArgs& args) override;
  void mouse_move(const MouseArgs& args) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  // Presses the button as a click would.
  void click();

 protected:
  bool pressed() const { return held_ && over_; }

 private:
  bool held_ = false;
  bool over_ = false;
};

}  // namespace thalvane::platform
