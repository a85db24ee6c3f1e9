// The look the options window and the score submission share: the HQ
// picture with a calm silver box in it, and navy Arial captions, check
// boxes and buttons standing on the box.
#pragma once

#include <string>

#include "gui/ScreenPictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"

namespace thalvane::hq_box {

// The controls' Arial 9, bold and navy unless asked otherwise.
platform::Font text_font(bool bold = true, platform::Color colour = platform::colors::navy);

// A transparent caption of one line, 16 pixels high.
void place_label(platform::Label& label, const char* name, const std::string& caption, int x, int y, int width);
// The screen's heading: large, centred over the given width.
void place_title(platform::Label& label, const char* caption, int x, int y, int width);
void place_check(platform::CheckBox& box, const char* name, const char* caption, int x, int y, int width);
void place_button(platform::Button& button, const char* name, const char* caption, int x, int y, int width,
                  int height);

// The HQ picture, then the box drawn over it.
void paint(platform::Canvas& canvas, ScreenPictures& pictures, const platform::Rect& box);

}  // namespace thalvane::hq_box
