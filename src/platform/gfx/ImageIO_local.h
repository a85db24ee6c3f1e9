// What the picture readers and writers of this folder share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/ImageIO.h"

namespace thalvane::platform::image_io {

// "name: what", the form every reader's error takes.
inline std::string failure(std::string_view name, std::string_view what) {
  return std::string(name) + ": " + std::string(what);
}

// Whether a picture of width x height may be decoded at all.
inline bool size_allowed(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kLargestImageSide && height <= kLargestImageSide &&
         width * height <= kLargestImagePixels;
}

// Appends n little-endian bytes of value.
inline void put_le(std::vector<std::uint8_t>& out, std::uint32_t value, int n) {
  for (int i = 0; i < n; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace thalvane::platform::image_io
