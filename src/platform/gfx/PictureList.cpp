// Picture lists: pictures stored one after another with their opaque runs.
#include "platform/gfx/PictureList.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"

namespace thalvane::platform {
namespace {

constexpr std::uint32_t kTransparent = 0xFFFFFFFFu;  // pure white
constexpr int kLargestSide = 65535;                  // runs hold 16-bit positions

int side(int n) { return std::clamp(n, 0, kLargestSide); }

// A row of a picture over a row of the target, white left out; branch-free
// on rows that do not overlap, so that the compiler does several pixels at once.
template <int N>
void key_pixels(std::uint32_t* __restrict out, const std::uint32_t* __restrict in) {
  for (int i = 0; i < N; ++i) {
    const std::uint32_t keep = in[i] == kTransparent ? ~0u : 0u;
    out[i] = (out[i] & keep) | (in[i] & ~keep);
  }
}

void key_row(std::uint32_t* out, const std::uint32_t* in, int n) {
  constexpr int kBlock = 8;
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) key_pixels<kBlock>(out + i, in + i);
  for (; i < n; ++i) key_pixels<1>(out + i, in + i);
}

}  // namespace

PictureList::PictureList(int width, int height, bool masked) : width_(side(width)), height_(side(height)), masked_(masked) {}

int PictureList::add(const Bitmap& sheet, int x, int y) {
  const std::size_t start = pixels_.size();
  pixels_.resize(start + std::size_t(width_) * height_, kTransparent);
  std::uint32_t* picture = pixels_.data() + start;
  // The columns of the picture that lie on the sheet, the same on every row.
  const int first = std::clamp(-x, 0, width_), end = std::clamp(sheet.width() - x, first, width_);
  for (int row = 0; row < height_; ++row) {
    if (first == end || y + row < 0 || y + row >= sheet.height()) continue;
    const std::uint32_t* from = sheet.row(y + row) + (x + first);
    std::copy(from, from + (end - first), picture + std::size_t(row) * width_ + first);
  }
  add_runs(picture);
  return count() - 1;
}

void PictureList::add_runs(const std::uint32_t* picture) {
  for (int row = 0; row < height_; ++row) {
    const std::uint32_t* line = picture + std::size_t(row) * width_;
    for (int x = 0; x < width_;) {
      if (masked_ && line[x] == kTransparent) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width_ && !(masked_ && line[x] == kTransparent)) ++x;
      runs_.push_back({std::uint16_t(row), std::uint16_t(start), std::uint16_t(x - start)});
    }
  }
  first_run_.push_back(runs_.size());
}

void PictureList::draw(Canvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= count()) return;
  const Rect area = canvas.visible_area();
  Bitmap& target = canvas.bitmap();
  const std::uint32_t* picture = pixels_of(index);
  if (masked_ && first_run_[index + 1] - first_run_[index] >= std::size_t(height_))
    return draw_keyed(target, area, x, y, picture);
  for (std::size_t k = first_run_[index]; k < first_run_[index + 1]; ++k) {
    const Run run = runs_[k];
    const int ty = y + run.row;
    if (ty < area.y1 || ty >= area.y2) continue;
    const int x1 = std::max(x + run.start, area.x1), x2 = std::min(x + run.start + run.length, area.x2);
    if (x1 >= x2) continue;
    const std::uint32_t* in = picture + std::size_t(run.row) * width_ + (x1 - x);
    std::copy(in, in + (x2 - x1), target.row(ty) + x1);
  }
}

// A picture of many short runs (a texture with gaps, a ragged coast) goes
// faster row by row with the white pixels left out than run by run.
void PictureList::draw_keyed(Bitmap& target, Rect area, int x, int y, const std::uint32_t* picture) const {
  const Rect r = rect_at(x, y, width_, height_).intersect(area);
  for (int ty = r.y1; ty < r.y2; ++ty)
    key_row(target.row(ty) + r.x1, picture + std::size_t(ty - y) * width_ + (r.x1 - x), r.width());
}

Bitmap PictureList::picture(int index) const {
  if (index < 0 || index >= count()) return {};
  Bitmap out(width_, height_);
  std::copy(pixels_of(index), pixels_of(index) + std::size_t(width_) * height_, out.data());
  return out;
}

void PictureList::clear() {
  pixels_.clear();
  runs_.clear();
  first_run_.assign(1, 0);
}

bool PictureList::reset(int width, int height, bool masked) {
  if (count() != 0) return false;
  width_ = side(width);
  height_ = side(height);
  masked_ = masked;
  return true;
}

}  // namespace thalvane::platform
