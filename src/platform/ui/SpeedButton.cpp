// Speed buttons: the face follows flat, hover and down.
#include "platform/ui/SpeedButton.h"

#include "platform/ui/Application.h"
#include "platform/ui/Look.h"

namespace thalvane::platform {

namespace {
// Paints a button whose glyph and caption are centred as one block, and keeps one button of a
// group down. A left release inside a grouped button sets down, which paint then reads to draw the
// face sunk.
constexpr int kGlyphGap = 4;
}

SpeedButton::SpeedButton(Control& parent) : Button(parent) { set_bounds(0, 0, 23, 22); }

void SpeedButton::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  const bool sunk = pressed() || down;
  if (!flat) look::fill(surface, area, color);
  if (!flat || sunk) {
    look::button_edge(surface, area, sunk);
  } else if (usable() && app().hovered() == this) {
    look::edge(surface, area, look::kHighlight, look::kShadow);
  }
  const int shift = sunk ? 1 : 0;
  const int text_width = caption.empty() ? 0 : surface.text_width(caption);
  // The gap counts only between a glyph and a caption; a 16 pixel glyph alone on a 23 pixel face
  // starts at (23 - 16) / 2 = 3.
  const int glyph_width = glyph.empty() ? 0 : glyph.width() + (caption.empty() ? 0 : kGlyphGap);
  int x = area.x1 + (area.width() - text_width - glyph_width) / 2 + shift;
  if (!glyph.empty()) {
    surface.draw(x, area.y1 + (area.height() - glyph.height()) / 2 + shift, glyph, default_transparent_color(glyph));
    x += glyph_width;
  }
  if (!caption.empty()) look::text_in(surface, {x, area.y1 + shift, area.x2, area.y2 + shift}, caption, Align::left, usable());
}

void SpeedButton::mouse_up(const MouseArgs& args, bool inside) {
  // The group is settled before the base class handles the release, so whatever that runs finds
  // down up to date.
  if (inside && pressed() && args.button == MouseButton::left && group_index != 0) press_down_in_group();
  Button::mouse_up(args, inside);
}

void SpeedButton::press_down_in_group() {
  // This button is among the siblings and is cleared too, so down must be set after the loop.
  for (Control* sibling : parent()->children()) {
    auto* other = dynamic_cast<SpeedButton*>(sibling);
    if (other && other->group_index == group_index) other->down = false;
  }
  down = true;
}

}  // namespace thalvane::platform
