// A font as the screens name it: a family name as the game writes it
// ("Arial", "CURIER NEW", "MS Sans Serif"), a size in points or in pixels,
// bold, italic, underline and a colour. The names are mapped onto the
// Liberation families, which keep the widths of the fonts the game was laid
// out with.
#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/Color.h"

namespace thalvane::platform {

// The logical pixels per inch of the 800 x 600 surface, by which a size in
// points becomes pixels; the window is scaled, never this.
constexpr int kPixelsPerInch = 96;

// The families there are files for.
enum class FontFamily { sans, mono, serif };

// How the size of a Font is given.
enum class FontUnit { points, pixels };

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;
  FontUnit unit = FontUnit::points;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = colors::window_text;

  friend bool operator==(const Font&, const Font&) = default;

  // The character height (em) in pixels: points at 96 pixels per inch,
  // rounded half to even; a size in pixels is the em itself. Kept
  // within 1..512.
  int em_pixels() const;
};

// A Font of the given family name, size in points, and style.
Font font_points(std::string name, int points, bool bold = false, Color color = colors::window_text);
// A Font of the given family name, character height in pixels, and style.
Font font_pixels(std::string name, int pixels, bool bold = false, Color color = colors::window_text);

// The family a game font name stands for, matched without regard to case;
// known is false for a name the table lacks (it then gets the sans family).
FontFamily family_for(std::string_view name, bool& known);

// The characters of a text: UTF-8 when the bytes are valid UTF-8, otherwise
// Latin-1, one character per byte (the game's data files are Latin-1).
std::u32string decode_text(std::string_view text);

}  // namespace thalvane::platform
