// The painting surface of the scene toolkit: colours as floats 0..1 and a
// picture of them that layers are blended onto; turned into a Bitmap at the end.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen::scene {

struct Rgb {
  float r = 0, g = 0, b = 0;
  friend constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
  friend constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
  friend constexpr Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
  friend constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
  constexpr float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// a when t is 0, b when t is 1.
constexpr Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
// An 8-bit colour written as 0xRRGGBB.
constexpr Rgb hex(unsigned rgb) {
  return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f};
}

constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// 0 below edge0, 1 above edge1, a smooth step between.
constexpr float smoothstep(float edge0, float edge1, float v) {
  const float t = clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

class Raster {
 public:
  Raster(int width, int height, Rgb fill = {});
  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // The caller keeps (x, y) inside the picture.
  Rgb& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  const Rgb& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  // colour laid over (x, y) with opacity alpha; nothing outside the picture.
  void blend(int x, int y, Rgb colour, float alpha);
  // colour added to (x, y) scaled by amount (light: glows, flashes).
  void add(int x, int y, Rgb colour, float amount);
  // The colour at a fractional position, bilinear, clamped to the edges.
  Rgb sample(float x, float y) const;
  // 8-bit pixels, rounded; dither adds a fixed pattern of up to half a step
  // so that soft gradients do not band.
  platform::Bitmap to_bitmap(bool dither = true) const;

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace thalvane::datagen::scene
