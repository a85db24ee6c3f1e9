// Colours: 8-bit red, green, blue, by the names the screens use.
#pragma once

#include <cstdint>

namespace thalvane::platform {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
  // As a 32-bit pixel 0xFFRRGGBB.
  constexpr std::uint32_t pixel() const {
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
  }
  static constexpr Color from_pixel(std::uint32_t p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
  }
};

namespace colors {
constexpr Color black{0, 0, 0};
constexpr Color maroon{128, 0, 0};
constexpr Color green{0, 128, 0};
constexpr Color olive{128, 128, 0};
constexpr Color navy{0, 0, 128};
constexpr Color purple{128, 0, 128};
constexpr Color teal{0, 128, 128};
constexpr Color grey{128, 128, 128};
constexpr Color silver{192, 192, 192};
constexpr Color red{255, 0, 0};
constexpr Color lime{0, 255, 0};
constexpr Color yellow{255, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color fuchsia{255, 0, 255};
constexpr Color aqua{0, 255, 255};
constexpr Color white{255, 255, 255};
// The desktop's colours for windows and controls.
constexpr Color button_face{192, 192, 192};
constexpr Color window_text{0, 0, 0};
constexpr Color window{255, 255, 255};
constexpr Color highlight{0, 0, 128};
constexpr Color highlight_text{255, 255, 255};
}  // namespace colors

}  // namespace thalvane::platform
