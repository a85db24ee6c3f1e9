// Breaking text into lines: at line breaks ("\n", "\r\n" or "\r") and,
// when a width is given, between words so that each line fits it (a word
// longer than the width stands alone on its line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Canvas.h"

namespace thalvane::platform {

// The lines of text at its line breaks.
std::vector<std::string> split_lines(std::string_view text);
// The lines of text in the canvas font, wrapped to width pixels (0: no wrapping).
std::vector<std::string> wrap_text(const Canvas& canvas, std::string_view text, int width);

}  // namespace thalvane::platform
