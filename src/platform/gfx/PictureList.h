// A numbered list of pictures of one size, drawn by index. In a masked list
// the pure white pixels (255, 255, 255) of each picture are transparent and
// every other pixel is opaque; an unmasked list draws its pictures whole.
// The opaque runs of each picture are found once, when it is added, so
// drawing only copies them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace thalvane::platform {

class Canvas;

class PictureList {
 public:
  PictureList(int width, int height, bool masked);

  int width() const { return width_; }
  int height() const { return height_; }
  bool masked() const { return masked_; }
  int count() const { return int(first_run_.size()) - 1; }

  // Adds the picture whose top-left is (x, y) of sheet, copied pixel for
  // pixel (what lies outside the sheet is white); returns its index.
  int add(const Bitmap& sheet, int x = 0, int y = 0);
  // Draws picture index with its top-left at (x, y); an index outside the
  // list draws nothing.
  void draw(Canvas& canvas, int x, int y, int index) const;
  // Picture index as a bitmap (empty for an index outside the list).
  Bitmap picture(int index) const;
  // The width x height pixels of picture index, row by row, without a copy
  // (nullptr for an index outside the list); valid until the list changes.
  const std::uint32_t* pixels(int index) const { return index >= 0 && index < count() ? pixels_of(index) : nullptr; }
  // Removes every picture.
  void clear();
  // Gives an empty list a new size and masking; false, and nothing changes,
  // when the list holds pictures.
  bool reset(int width, int height, bool masked);

 private:
  struct Run {  // pixels start..start+length-1 of one row are drawn
    std::uint16_t row, start, length;
  };
  const std::uint32_t* pixels_of(int index) const { return pixels_.data() + std::size_t(index) * width_ * height_; }
  void add_runs(const std::uint32_t* picture);
  void draw_keyed(Bitmap& target, Rect area, int x, int y, const std::uint32_t* picture) const;

  int width_;
  int height_;
  bool masked_;
  std::vector<std::uint32_t> pixels_;    // the pictures one after another
  std::vector<Run> runs_;                // the runs of all pictures in order
  std::vector<std::size_t> first_run_ = {0};  // picture k's runs are first_run_[k]..first_run_[k+1]-1
};

}  // namespace thalvane::platform
