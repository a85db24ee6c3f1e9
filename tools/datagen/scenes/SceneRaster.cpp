// Blending onto the float picture and turning it into 8-bit pixels.
#include "datagen/scenes/SceneRaster.h"

#include <cmath>

namespace thalvane::datagen::scene {

// Holds the float picture and the ways to change and read it. blend and add ignore points outside
// the picture, whereas at relies on its caller. add may push a channel above 1; the excess stays
// in the picture until to_bitmap clamps each channel to a byte. Negative sizes become an empty
// picture.
Raster::Raster(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_, fill) {}

void Raster::blend(int x, int y, Rgb colour, float alpha) {
  if (!contains(x, y) || alpha <= 0) return;
  Rgb& p = at(x, y);
  p = mix(p, colour, std::min(alpha, 1.f));
}

void Raster::add(int x, int y, Rgb colour, float amount) {
  if (!contains(x, y) || amount <= 0) return;
  at(x, y) = at(x, y) + colour * amount;
}

Rgb Raster::sample(float x, float y) const {
  x = std::clamp(x, 0.f, float(width_ - 1));
  y = std::clamp(y, 0.f, float(height_ - 1));
  const int x0 = int(x), y0 = int(y);
  const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  const float fx = x - float(x0), fy = y - float(y0);
  return mix(mix(at(x0, y0), at(x1, y0), fx), mix(at(x0, y1), at(x1, y1), fx), fy);
}

namespace {

// A 4 x 4 ordered-dither threshold in -0.5..0.5 of one 8-bit step.
float dither_offset(int x, int y) {
  static constexpr int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  // The thresholds keep the average level: 100.25 rounds to 101 on the 4 cells of 16 that hold 12
  // to 15 and to 100 on the rest.
  return (float(kBayer[(y & 3) * 4 + (x & 3)]) + 0.5f) / 16.f - 0.5f;
}

std::uint8_t to_byte(float v, float offset) {
  return std::uint8_t(std::clamp(std::lround(v * 255.f + offset), 0L, 255L));
}

}  // namespace

platform::Bitmap Raster::to_bitmap(bool dither) const {
  platform::Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // All three channels share one offset, so the pattern varies brightness rather than hue.
      const float d = dither ? dither_offset(x, y) : 0.f;
      const Rgb& p = at(x, y);
      out.set(x, y, platform::Color{to_byte(p.r, d), to_byte(p.g, d), to_byte(p.b, d)}.pixel());
    }
  return out;
}

}  // namespace thalvane::datagen::scene
