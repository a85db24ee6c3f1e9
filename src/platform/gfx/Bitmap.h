// A 32-bit picture in memory: width x height pixels 0xFFRRGGBB, row by row.
// Drawing on it goes through a Canvas (gfx/Canvas.h).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"

namespace thalvane::platform {

class Bitmap {
 public:
  Bitmap() = default;
  // A picture filled with fill.
  Bitmap(int width, int height, Color fill = colors::white)
      : width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        pixels_(static_cast<std::size_t>(width_) * height_, fill.pixel()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Pixel access; the caller keeps (x, y) inside the picture.
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void set(int x, int y, std::uint32_t pixel) { pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel; }
  Color color_at(int x, int y) const { return Color::from_pixel(at(x, y)); }

  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* data() { return pixels_.data(); }
  // The first pixel of row y; the caller keeps y inside the picture.
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace thalvane::platform
