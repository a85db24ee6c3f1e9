// Font names, sizes and the decoding of text into characters.
#include "platform/gfx/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace thalvane::platform {
namespace {

// Turns the name, size and bytes a screen supplies into a font family, a pixel height and code
// points. FontCache::sized calls family_for and em_pixels to choose a face and its size, while the
// canvas passes each text through decode_text before measuring or drawing it. The functions keep
// no state between calls.
struct FamilyName {
  std::string_view name;
  FontFamily family;
};

// Every font name the screens use, upper and lower case alike.
constexpr std::array kFamilyNames{
    FamilyName{"arial", FontFamily::sans},        FamilyName{"ms sans serif", FontFamily::sans},
    FamilyName{"small fonts", FontFamily::sans},  FamilyName{"courier new", FontFamily::mono},
    FamilyName{"curier new", FontFamily::mono},   FamilyName{"times new roman", FontFamily::serif},
};

constexpr int kPointsPerInch = 72;
constexpr int kLargestEm = 512;  // far above any screen's text; keeps glyphs small

// Folds only A to Z, and only in a, so the table's names must be written in lower case.
bool same_letters(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
    if (c != lower[i]) return false;
  }
  return true;
}

// Length of the UTF-8 sequence starting with lead, 0 when lead cannot start one.
int sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only encode values below 0x80, which take one byte.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes text as UTF-8; false when it is not well-formed.
bool decode_utf8(std::string_view text, std::u32string& out) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequence_length(lead);
    // Checked before the following bytes are read, so a sequence cut short never reads past the
    // end.
    if (length == 0 || i + length > text.size()) return false;
    // Keeps the lead's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop makes (3
    // << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses values written longer than needed, such as E0 80 80, and surrogates.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out.push_back(c);
    i += length;
  }
  return true;
}

}  // namespace

int Font::em_pixels() const {
  // 8 points give 10.67 and so 11 pixels, 9 points give 12. Zero and negative sizes end up as 1.
  const double pixels = unit == FontUnit::pixels ? double(size)
                                                : std::nearbyint(double(size) * kPixelsPerInch / kPointsPerInch);
  return int(std::clamp(pixels, 1.0, double(kLargestEm)));  // nearbyint: halves to even
}

Font font_points(std::string name, int points, bool bold, Color color) {
  Font font;
  font.name = std::move(name);
  font.size = points;
  font.unit = FontUnit::points;
  font.bold = bold;
  font.color = color;
  return font;
}

Font font_pixels(std::string name, int pixels, bool bold, Color color) {
  Font font = font_points(std::move(name), pixels, bold, color);
  font.unit = FontUnit::pixels;
  return font;
}

FontFamily family_for(std::string_view name, bool& known) {
  for (const auto& entry : kFamilyNames) {
    if (same_letters(name, entry.name)) {
      known = true;
      return entry.family;
    }
  }
  known = false;
  return FontFamily::sans;
}

std::u32string decode_text(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  if (decode_utf8(text, out)) return out;
  // Drops what was decoded before the bad byte, or those characters would appear twice.
  out.clear();
  // The cast keeps bytes from 0x80 up from being sign-extended into huge code points.
  for (const char c : text) out.push_back(static_cast<unsigned char>(c));
  return out;
}

}  // namespace thalvane::platform
