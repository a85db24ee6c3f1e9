// Images draw their picture and nothing else.
#include "platform/ui/Image.h"

namespace thalvane::platform {

// Draws a bitmap at its own size or stretched to the control's bounds, and leaves the surface
// untouched while the picture is empty.
Image::Image(Control& parent) : Control(parent) { set_bounds(0, 0, 105, 105); }

void Image::paint(Canvas& surface, Point origin) {
  if (picture.empty()) return;
  std::optional<Color> key;
  // Looked up at each painting, so a replaced picture brings its own colour.
  if (transparent) key = default_transparent_color(picture);
  if (stretch) {
    surface.stretch_draw(rect_at(origin.x, origin.y, width(), height()), picture, key);
  } else {
    surface.draw(origin.x, origin.y, picture, key);
  }
}

}  // namespace thalvane::platform
