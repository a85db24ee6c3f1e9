// Sea, the strategic view's stretch, grids with captions.
#include "contact-sheets/PictureGrid.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"

namespace thalvane::contact {
namespace {

using platform::Bitmap;

// Builds the bitmaps that contact sheets are made of. Single pictures are laid on a generated sea
// tile, resampled square by square or enlarged; grid_of then pastes pictures into rows, and
// pages_of cuts a long list into slices of whole rows and gives each to grid_of. Results are new
// bitmaps, and the inputs stay unchanged.
constexpr platform::Color kGround{88, 88, 96};
constexpr int kCaptionWidth = 72;

}  // namespace

Bitmap sea_square() {
  Bitmap sea(42, 42, platform::Color{34, 78, 124});
  // Lights one pixel in 29 along a row in a fixed pattern, the same on every run: (4, 9) is lit
  // because 28 + 117 = 145 = 5 x 29.
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 42; ++x)
      if ((x * 7 + y * 13) % 29 == 0) sea.set(x, y, platform::Color{52, 98, 146}.pixel());
  return sea;
}

Bitmap on_sea(const Bitmap& picture) {
  Bitmap square = sea_square();
  platform::Canvas(square).draw(0, 0, picture, platform::colors::white);
  return square;
}

Bitmap squares_at(const Bitmap& picture, int size) {
  // Dividing first keeps whole squares only: 126 x 84 at size 21 becomes 63 x 42, and a partial
  // square at the edge is dropped.
  Bitmap out(picture.width() / 42 * size, picture.height() / 42 * size);
  platform::Canvas canvas(out);
  for (int y = 0; y < picture.height() / 42; ++y)
    for (int x = 0; x < picture.width() / 42; ++x)
      canvas.copy_rect(platform::rect_at(size * x, size * y, size, size), picture,
                       platform::rect_at(42 * x, 42 * y, 42, 42));
  return out;
}

Bitmap zoomed(const Bitmap& picture, int factor) {
  Bitmap out(picture.width() * factor, picture.height() * factor);
  platform::Canvas(out).stretch_draw({0, 0, out.width(), out.height()}, picture);
  return out;
}

Bitmap grid_of(const std::vector<Bitmap>& pictures, int columns, int gap, const std::vector<std::string>& captions) {
  if (pictures.empty()) return {};
  // The first picture sets the cell size for all, so a larger one later would run into its
  // neighbours.
  const int w = pictures[0].width(), h = pictures[0].height();
  // Rounds up so that a part-filled last row gets its space: 10 pictures in 8 columns make 17 / 8
  // = 2 rows.
  const int rows = (int(pictures.size()) + columns - 1) / columns, left = captions.empty() ? gap : kCaptionWidth;
  Bitmap out(left + columns * (w + gap), gap + rows * (h + gap), kGround);
  platform::FontCache fonts;
  platform::Canvas canvas(out, &fonts);
  canvas.font = platform::font_pixels("Arial", 11, true, platform::Color{230, 230, 230});
  canvas.brush.style = platform::BrushStyle::clear;
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const int row = int(n) / columns, column = int(n) % columns;
    canvas.draw(left + column * (w + gap), gap + row * (h + gap), pictures[n]);
  }
  for (std::size_t row = 0; row < captions.size() && int(row) < rows; ++row)
    canvas.text_out(2, gap + int(row) * (h + gap) + std::max(0, h / 2 - 7), captions[row]);
  return out;
}

std::vector<Bitmap> pages_of(const std::vector<Bitmap>& pictures, int columns, const std::vector<std::string>& captions,
                             int rows_per_page) {
  std::vector<Bitmap> pages;
  const int rows = int(captions.size());
  // The captions set the number of rows, so pictures must hold columns entries for each caption.
  // With 53 captions and 9 rows a page, the sixth page gets the last 8.
  for (int first = 0; first < rows; first += rows_per_page) {
    const int last = std::min(rows, first + rows_per_page);
    pages.push_back(grid_of({pictures.begin() + columns * first, pictures.begin() + columns * last}, columns, 4,
                            {captions.begin() + first, captions.begin() + last}));
  }
  return pages;
}

}  // namespace thalvane::contact
