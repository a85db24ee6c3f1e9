// The drawing operations the battle map and every present lean on.
#include <benchmark/benchmark.h>

#include "platform/gfx/Gfx.h"

namespace thalvane::platform {
namespace {

// A 42 x 42 unit picture: a hull on a white (transparent) ground.
Bitmap ship_picture() {
  Bitmap picture(42, 42, colors::white);
  Canvas canvas(picture);
  // White is the transparent ground, so the hull is drawn only in black and silver and stays
  // visible under the mask.
  canvas.pen.color = colors::black;
  canvas.brush.color = colors::silver;
  canvas.ellipse({4, 14, 38, 28});
  // The block spans rows 10 to 18 and so overlaps the ellipse, whose top is at row 14.
  canvas.fill_rect({18, 10, 24, 18});
  return picture;
}

void MaskedPictureDraw(benchmark::State& state) {
  PictureList list(42, 42, true);
  list.add(ship_picture());
  Bitmap map(588, 588, colors::blue);
  Canvas canvas(map);
  for (auto _ : state) {
    // 126 and 84 are 3 and 2 times 42, so the picture covers one whole square of the 14 x 14 map
    // and nothing is clipped.
    list.draw(canvas, 126, 84, 0);
    // Makes the compiler treat the written pixels as read, so it cannot drop the draw.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MaskedPictureDraw);

void Stretch42To21(benchmark::State& state) {
  const Bitmap square = ship_picture();
  Bitmap map(588, 588, colors::blue);
  Canvas canvas(map);
  for (auto _ : state) {
    // The target runs from 21,42 to 42,63, so each of its pixels stands for 2 x 2 source pixels.
    canvas.stretch_draw({21, 42, 42, 63}, square);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Stretch42To21);

void OpaqueCopy800x600(benchmark::State& state) {
  const Bitmap surface(800, 600, colors::grey);
  Bitmap screen(800, 600);
  Canvas canvas(screen);
  for (auto _ : state) {
    canvas.draw(0, 0, surface);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(OpaqueCopy800x600);

void TextOf20Characters(benchmark::State& state) {
  // Declared before the canvas that holds its address, so it outlives it, and kept across
  // iterations.
  FontCache fonts;
  Bitmap panel(300, 40, colors::grey);
  Canvas canvas(panel, &fonts);
  canvas.font = font_pixels("Arial", 13, true, colors::yellow);
  canvas.brush.style = BrushStyle::clear;
  for (auto _ : state) {
    canvas.text_out(4, 4, "ENEMY CRUISER SUNK 3");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextOf20Characters);

}  // namespace
}  // namespace thalvane::platform
