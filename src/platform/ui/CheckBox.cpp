// Check boxes: the box is 13 x 13 pixels, centred down the control.
#include "platform/ui/CheckBox.h"

#include <algorithm>

#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
constexpr int kBox = 13;
}

CheckBox::CheckBox(Control& parent) : Control(parent) {
  color = parent.color;
  set_bounds(0, 0, 97, 17);
}

void CheckBox::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  look::fill(surface, area, color);
  // Centres the box: at the default height of 17, (17 - 13) / 2 leaves 2 pixels above and 2 below.
  const Rect box = rect_at(area.x1, area.y1 + (height() - kBox) / 2, kBox, kBox);
  look::fill(surface, box, usable() ? colors::window : colors::button_face);
  look::sunken_edge(surface, box);
  if (checked) look::check_mark(surface, box, usable() ? colors::black : look::kGreyText);
  const Rect text = {box.x2 + 4, area.y1, area.x2, area.y2};
  look::text_in(surface, text, caption, Align::left, usable());
  // The focus rectangle hugs the caption, but is cut at the control's right edge when the caption
  // is too long.
  if (focused()) look::focus_rect(surface, {text.x1 - 1, area.y1, std::min(area.x2, text.x1 + surface.text_width(caption) + 2), area.y2});
}

void CheckBox::mouse_up(const MouseArgs& args, bool inside) {
  if (on_mouse_up) on_mouse_up(args);
  if (inside && args.button == MouseButton::left) toggle();
}

// Returning true tells the application that the key is used up, so it goes no further; other keys
// are left to the form.
bool CheckBox::key_down(int key, Modifiers) {
  if (key != KEY_SPACE) return false;
  toggle();
  return true;
}

void CheckBox::toggle() {
  // Flipped before on_click, so that the handler reads the new state. Mouse and space bar both
  // come through here.
  checked = !checked;
  invalidate();
  if (on_click) on_click();
}

}  // namespace thalvane::platform
