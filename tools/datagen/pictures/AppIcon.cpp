// The desktop icon: the naval emblem on a transparent square. From 128
// pixels up it is the emblem as the menu shows it; at 48 and 64 without the
// compass rose and the rope, which would blur the anchor; below that the
// laurel would blur into a smudge, so the icon keeps the ring and a plain
// anchor filling the square.
#include <algorithm>
#include <cstdint>
#include <string>

#include "datagen/pictures/Pictures.h"
#include "datagen/pictures/Pictures_local.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen::scene {
namespace {

constexpr int kSmallestLaurelledEmblem = 48, kSmallestFullEmblem = 128;

Outlined draw_icon(int size) {
  const float s = float(size);
  if (size < kSmallestLaurelledEmblem) return draw_emblem(size, size, {s / 2, s / 2}, s * 7 / 16, EmblemDetail::bold, 1);
  // The laurel spreads the emblem to about 3.3 ring radii across, so this
  // ring fills the square's width with a small margin; the bow reaches
  // further below the ring's centre than the leaves above it, so it sits high.
  const int rim = std::max(1, size / 90);
  const EmblemDetail detail = size < kSmallestFullEmblem ? EmblemDetail::plain : EmblemDetail::full;
  return draw_emblem(size, size, {s / 2, s * 0.45f}, s * 0.285f, detail, rim);
}

}  // namespace

platform::Bitmap paint_app_icon(int size) {
  const Outlined icon = draw_icon(size);
  platform::Bitmap b = icon.colour.to_bitmap(false);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const auto opacity = std::uint32_t(std::clamp(icon.outline.at(x, y), 0.f, 1.f) * 255.f + 0.5f);
      b.set(x, y, (b.at(x, y) & 0xFFFFFFu) | opacity << 24);
    }
  return b;
}

void write_app_icons(const DataTree& dir, std::string_view name) {
  for (const int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    dir.write(side + "x" + side + "/apps/" + std::string(name) + ".png", platform::encode_png_with_alpha(paint_app_icon(size)));
  }
}

}  // namespace thalvane::datagen::scene
