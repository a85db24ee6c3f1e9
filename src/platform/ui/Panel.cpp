// Panels draw their face, their bevels and their caption.
#include "platform/ui/Panel.h"

namespace thalvane::platform {

// Paints from back to front, face, outer bevel, inner bevel and caption, each over the one before.
Panel::Panel(Control& parent) : Control(parent) { set_bounds(0, 0, 185, 41); }

void Panel::paint(Canvas& surface, Point origin) {
  const Rect area = rect_at(origin.x, origin.y, width(), height());
  look::fill(surface, area, color);
  look::bevel(surface, area, bevel_outer, bevel_width);
  // The inner bevel begins where the outer one ends, 2 pixels in for a width of 2, or at the
  // panel's own edge without an outer bevel.
  const int inset = bevel_outer == look::Bevel::none ? 0 : bevel_width;
  look::bevel(surface, {area.x1 + inset, area.y1 + inset, area.x2 - inset, area.y2 - inset}, bevel_inner, bevel_width);
  if (!caption.empty()) look::text_in(surface, area, caption, Align::center, usable());
}

}  // namespace thalvane::platform
