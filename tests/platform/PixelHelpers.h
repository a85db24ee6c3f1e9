// Small questions the drawing tests ask of a bitmap.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace thalvane::platform::testing {

// The smallest rectangle holding every pixel that is not background (empty when none).
inline Rect box_not(const Bitmap& b, Color background) {
  Rect box{b.width(), b.height(), 0, 0};
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.color_at(x, y) != background) box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x + 1), std::max(box.y2, y + 1)};
  return box.empty() ? Rect{} : box;
}

inline int count_of(const Bitmap& b, Color colour) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) n += b.color_at(x, y) == colour;
  return n;
}

struct ColourChar {
  Color colour;
  char c;
};

// The picture as rows of characters: each listed colour as its character,
// any other as '.'.
inline std::string pattern(const Bitmap& b, std::initializer_list<ColourChar> legend) {
  std::string out;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      char c = '.';
      for (const auto& entry : legend)
        if (b.color_at(x, y) == entry.colour) c = entry.c;
      out += c;
    }
    out += '\n';
  }
  return out;
}

// A picture whose every pixel differs: red = x, green = y, blue = x + y.
inline Bitmap gradient(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.set(x, y, Color{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y)}.pixel());
  return b;
}

}  // namespace thalvane::platform::testing
