// Unit pictures on a blue square.
#include "scores/UnitPictures.h"

namespace thalvane {

void draw_on_blue(platform::Canvas& canvas, const platform::PictureList& list, int index, platform::Rect into) {
  platform::Bitmap square(list.width(), list.height(), platform::colors::blue);
  platform::Canvas on_square(square);
  list.draw(on_square, 0, 0, index);
  canvas.stretch_draw(into, square);
}

}  // namespace thalvane
