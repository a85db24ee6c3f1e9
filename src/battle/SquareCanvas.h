// One 42 x 42 square of a picture to compose in: the cell buffer, or a
// square of the map buffer composed in place. Drawing goes through a canvas
// clipped to the square, in the square's own coordinates.
#pragma once

#include <cstdint>

#include "battle/MapGeometry.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PictureList.h"

namespace thalvane {

class SquareCanvas {
 public:
  // The square whose top-left pixel is `at` of picture.
  SquareCanvas(platform::Bitmap& picture, platform::Point at = {});

  // Picture index of list with its top-left at (x, y) of the square.
  void draw(const platform::PictureList& list, int index, int x = 0, int y = 0) {
    list.draw(canvas_, at_.x + x, at_.y + y, index);
  }
  void fill(platform::Rect r, platform::Color colour);
  // The rectangle r with a pen outline and a solid brush inside.
  void rectangle(platform::Rect r, platform::Color pen, platform::Color brush);
  // Every pixel of key colour takes the pixel of the 42 x 42 picture
  // `pixels` at the same place; true when there was one.
  bool replace_colour(std::uint32_t key, const std::uint32_t* pixels);

 private:
  platform::Bitmap& picture_;
  platform::Point at_;
  platform::Canvas canvas_;
};

}  // namespace thalvane
