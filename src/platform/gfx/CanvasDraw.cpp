// Drawing pictures on a canvas: one to one, with a transparent colour, and
// stretched by nearest neighbour (each target pixel takes the source pixel
// at the start of its share of the source, as the desktop's stretch does).
#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace thalvane::platform {
namespace {

// The source offset of target offset i when n source pixels span m target pixels.
int source_offset(int i, int n, int m) { return int(std::int64_t(i) * n / m); }

}  // namespace

void Canvas::draw(int x, int y, const Bitmap& picture, std::optional<Color> transparent) {
  blit(rect_at(x, y, picture.width(), picture.height()), picture, {0, 0, picture.width(), picture.height()}, transparent);
}

void Canvas::stretch_draw(Rect dest, const Bitmap& picture, std::optional<Color> transparent) {
  blit(dest, picture, {0, 0, picture.width(), picture.height()}, transparent);
}

void Canvas::copy_rect(Rect dest, const Bitmap& source, Rect from) { blit(dest, source, from, std::nullopt); }

void Canvas::blit(Rect dest, const Bitmap& source, Rect from, std::optional<Color> transparent) {
  if (dest.empty() || from.empty()) return;
  if (&source == &target_) {  // copying within one bitmap: read from a snapshot
    const Bitmap snapshot = source;
    blit(dest, snapshot, from, transparent);
    return;
  }
  if (dest.width() == from.width() && dest.height() == from.height()) {
    blit_one_to_one(dest, source, {from.x1, from.y1}, transparent);
    return;
  }
  const Rect area = dest.intersect(visible_area());
  if (area.empty()) return;
  std::vector<int> columns(std::size_t(area.width()));
  for (int x = area.x1; x < area.x2; ++x) columns[x - area.x1] = from.x1 + source_offset(x - dest.x1, from.width(), dest.width());
  const std::uint32_t key = transparent ? transparent->pixel() : 0;
  for (int y = area.y1; y < area.y2; ++y) {
    const int sy = from.y1 + source_offset(y - dest.y1, from.height(), dest.height());
    if (sy < 0 || sy >= source.height()) continue;
    const std::uint32_t* in = source.row(sy);
    std::uint32_t* out = target_.row(y);
    for (int x = area.x1; x < area.x2; ++x) {
      const int sx = columns[x - area.x1];
      if (sx < 0 || sx >= source.width()) continue;
      if (!transparent || in[sx] != key) out[x] = in[sx];
    }
  }
}

void Canvas::blit_one_to_one(Rect dest, const Bitmap& source, Point from, std::optional<Color> transparent) {
  const int dx = dest.x1 - from.x, dy = dest.y1 - from.y;  // source (x, y) lands on (x + dx, y + dy)
  const Rect area = dest.intersect(visible_area()).intersect(Rect{0, 0, source.width(), source.height()}.moved(dx, dy));
  if (area.empty()) return;
  const std::uint32_t key = transparent ? transparent->pixel() : 0;
  for (int y = area.y1; y < area.y2; ++y) {
    const std::uint32_t* in = source.row(y - dy) + (area.x1 - dx);
    std::uint32_t* out = target_.row(y) + area.x1;
    if (!transparent) {
      std::copy(in, in + area.width(), out);
      continue;
    }
    for (int i = 0; i < area.width(); ++i)
      if (in[i] != key) out[i] = in[i];
  }
}

}  // namespace thalvane::platform
