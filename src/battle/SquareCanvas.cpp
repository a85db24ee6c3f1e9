// Drawing in one square of a picture.
#include "battle/SquareCanvas.h"

namespace thalvane {
namespace {

// Branch-free on pointers that do not overlap, so that the compiler
// replaces several pixels at a time.
bool replace_in_row(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, std::uint32_t key) {
  std::uint32_t replaced = 0;
  for (int i = 0; i < kSquarePixels; ++i) {
    const std::uint32_t keep = out[i] == key ? 0u : ~0u;
    out[i] = (out[i] & keep) | (in[i] & ~keep);
    replaced |= ~keep;
  }
  return replaced != 0;
}

}  // namespace

SquareCanvas::SquareCanvas(platform::Bitmap& picture, platform::Point at) : picture_(picture), at_(at), canvas_(picture) {
  canvas_.set_clip(platform::rect_at(at.x, at.y, kSquarePixels, kSquarePixels));
}

void SquareCanvas::fill(platform::Rect r, platform::Color colour) {
  canvas_.brush = {colour, platform::BrushStyle::solid};
  canvas_.fill_rect(r.moved(at_.x, at_.y));
}

void SquareCanvas::rectangle(platform::Rect r, platform::Color pen, platform::Color brush) {
  canvas_.pen = {pen, 1};
  canvas_.brush = {brush, platform::BrushStyle::solid};
  canvas_.rectangle(r.moved(at_.x, at_.y));
}

bool SquareCanvas::replace_colour(std::uint32_t key, const std::uint32_t* pixels) {
  const platform::Rect whole{0, 0, picture_.width(), picture_.height()};
  if (whole.intersect(platform::rect_at(at_.x, at_.y, kSquarePixels, kSquarePixels)) !=
      platform::rect_at(at_.x, at_.y, kSquarePixels, kSquarePixels))
    return false;  // a square only partly in the picture is never composed in place
  bool replaced = false;
  for (int y = 0; y < kSquarePixels; ++y)
    replaced |= replace_in_row(picture_.row(at_.y + y) + at_.x, pixels + y * kSquarePixels, key);
  return replaced;
}

}  // namespace thalvane
