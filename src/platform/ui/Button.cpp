// Buttons track the held mouse button, so that letting go outside cancels.
#include "platform/ui/Button.h"

#include "platform/ui/Look.h"

namespace thalvane::platform {

Button::Button(Control& parent) : Control(parent) { set_bounds(0, 0, 75, 25); }

void Button::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  look::fill(surface, area, color);
  look::button_edge(surface, area, pressed());
  const int shift = pressed() ? 1 : 0;
  look::text_in(surface, area.moved(shift, shift), caption, Align::center, usable());
}

void Button::mouse_down(const MouseArgs& args) {
  if (args.button == MouseButton::left) held_ = over_ = true;
  Control::mouse_down(args);
}

void Button::mouse_move(const MouseArgs& args) {
  // args are relative to the button, hence the rectangle at 0, 0. held_ stays set when the mouse
  // leaves, so moving back in sinks the button again.
  over_ = rect_at(0, 0, width(), height()).contains(args.x, args.y);
  Control::mouse_move(args);
}

void Button::mouse_up(const MouseArgs& args, bool inside) {
  // Worked out before held_ is cleared and before on_mouse_up runs, so neither can change whether
  // this counts as a click.
  const bool clicked = held_ && inside && args.button == MouseButton::left;
  held_ = false;
  if (on_mouse_up) on_mouse_up(args);
  if (clicked) click();
}

void Button::click() {
  // The result is set before on_click, so the handler already finds it on the form and has the
  // last word.
  if (modal_result != ModalResult::none) form().set_modal_result(modal_result);
  if (on_click) on_click();
}

}  // namespace thalvane::platform
