// Our own 5 x 7 pixel font of capitals, digits and a few signs, for type
// labels and other texts too small for an outline font: every stroke is
// one whole pixel, so a label stays crisp at 14 x 10.
#pragma once

#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace thalvane::datagen {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// True for the characters the font draws (others draw as blanks).
bool has_glyph(char c);
// Draws text with its top-left at (x, y), one blank column between characters,
// each pixel scale x scale.
void draw_pixel_text(platform::Bitmap& b, int x, int y, std::string_view text, platform::Color colour, int scale = 1);
// The width in pixels of text drawn at scale.
int pixel_text_width(std::string_view text, int scale = 1);

}  // namespace thalvane::datagen
