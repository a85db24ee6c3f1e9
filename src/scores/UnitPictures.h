// A unit picture as the HQ screen and the losses table show it: on a blue
// square, scaled into a smaller rectangle.
#pragma once

#include "platform/gfx/Canvas.h"
#include "platform/gfx/PictureList.h"

namespace thalvane {

void draw_on_blue(platform::Canvas& canvas, const platform::PictureList& list, int index, platform::Rect into);

}  // namespace thalvane
