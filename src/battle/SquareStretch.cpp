// Shrinking squares for the strategic view.
#include "battle/SquareStretch.h"

#include <algorithm>

#include "battle/MapGeometry.h"

namespace thalvane {

// Target pixel i takes source pixel i x 42 / size, the start of its share.
SquareStretch::SquareStretch(int size) : size_(std::clamp(size, 1, kSquarePixels)), offsets_(std::size_t(size_)) {
  for (int i = 0; i < size_; ++i) offsets_[std::size_t(i)] = i * kSquarePixels / size_;
  halving_ = 2 * size_ == kSquarePixels;
}

void SquareStretch::draw(const platform::Bitmap& cell, platform::Bitmap& target, platform::Point at) const {
  if (cell.width() < kSquarePixels || cell.height() < kSquarePixels) return;
  const int x1 = std::max(0, at.x), x2 = std::min(target.width(), at.x + size_);
  const int y1 = std::max(0, at.y), y2 = std::min(target.height(), at.y + size_);
  const int* columns = offsets_.data() - at.x;
  for (int y = y1; y < y2; ++y) {
    const std::uint32_t* in = cell.row(offsets_[std::size_t(y - at.y)]);
    std::uint32_t* out = target.row(y);
    if (halving_) {
      for (int x = x1; x < x2; ++x) out[x] = in[2 * (x - at.x)];
    } else {
      for (int x = x1; x < x2; ++x) out[x] = in[columns[x]];
    }
  }
}

}  // namespace thalvane
