// The single pictures of the panels: the range-diagram mark (7 x 7, the size
// of a diagram cell), the empty working square 0.BMP, and the two
// backgrounds of the unit information panel (205 x 290): brushed dark metal,
// blue-grey for the player and red-grey for the computer, with plain plates
// where the texts and stat boxes go. The player's background covers the
// whole panel, so its lower half is laid out as an empty computer half.
#include <cmath>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr int kPanelWidth = 205, kPanelHeight = 290, kHalf = 130;

struct Metal {
  Color base, plate;
};
constexpr Metal kPlayerMetal{{58, 66, 82}, {118, 128, 146}};
constexpr Metal kComputerMetal{{80, 60, 62}, {146, 124, 124}};

// A raised plate: a lighter top-left edge and a darker bottom-right one.
void plate(Bitmap& b, int x, int y, int w, int h, Color c) {
  fill_rect(b, x, y, w, h, c);
  fill_rect(b, x, y, w, 1, shade(c, 40));
  fill_rect(b, x, y, 1, h, shade(c, 40));
  fill_rect(b, x, y + h - 1, w, 1, shade(c, -50));
  fill_rect(b, x + w - 1, y, 1, h, shade(c, -50));
}

void rivet(Bitmap& b, int x, int y, Color base) {
  fill_ellipse(b, {x + 0.5, y + 0.5}, 1.6, 1.6, shade(base, -30));
  put(b, x, y, shade(base, 60));
}

// One half: the text plates (code and names, stat rows), a recess for the
// range diagram and a frame under the flag. y0 is the half's top.
void half(Bitmap& b, int y0, const Metal& m) {
  for (int y = y0; y < y0 + kHalf && y < kPanelHeight; ++y)
    for (int x = 0; x < kPanelWidth; ++x) {
      const double streak = tiled_noise(x, y * 9, 1800, 60, 21) - 0.5;
      put(b, x, y, shade(m.base, int(std::lround(streak * 26 + (tiled_noise(x, y, 1800, 2, 22) - 0.5) * 10))));
    }
  plate(b, 0, y0, 144, 33, m.plate);
  plate(b, 0, y0 + 69, 145, 60, m.plate);
  plate(b, 144, y0 + 21, 61, 12, shade(m.base, 14));
  fill_rect(b, 145, y0 + 70, 59, 59, shade(m.base, -28));
  fill_rect(b, 146, y0 + 33, 55, 36, shade(m.base, -28));
  for (const int x : {150, 200}) rivet(b, x, y0 + 25, m.base);
}

Bitmap panel(const Metal& top, const Metal& bottom) {
  Bitmap b(kPanelWidth, kPanelHeight);
  half(b, 0, top);
  half(b, kHalf, bottom);
  half(b, 2 * kHalf, bottom);
  return b;
}

// An orange square with a dark rim: a diagram cell the unit reaches.
Bitmap brush() {
  Bitmap b(7, 7);
  fill_rect(b, 0, 0, 7, 7, {140, 70, 0});
  fill_rect(b, 1, 1, 5, 5, {255, 168, 0});
  fill_rect(b, 2, 2, 2, 2, {255, 220, 120});
  return b;
}

}  // namespace

void generate_panel_pictures(const DataTree& tree) {
  write_bmp(tree, "BMP/BRUSH2.BMP", brush());
  write_bmp(tree, "BMP/0.BMP", Bitmap(42, 42));
  write_bmp(tree, "BMP/MENI/maska.BMP", panel(kPlayerMetal, kComputerMetal));
  write_bmp(tree, "BMP/MENI/maska2.BMP", panel(kComputerMetal, kComputerMetal));
}

}  // namespace thalvane::datagen
