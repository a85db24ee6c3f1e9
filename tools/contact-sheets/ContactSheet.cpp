// Laying out contact sheets.
#include "contact-sheets/ContactSheet.h"

#include <algorithm>
#include <string>

#include "datagen/Paint.h"
#include "datagen/PixelFont.h"

namespace thalvane::contact {
namespace {

// Lays a picture list out as a grid of enlarged pictures under a title. The cell size comes first,
// the columns follow from the greatest width, and the sheet is made at its final size before the
// cells are painted.
constexpr platform::Color kBackground{96, 104, 112};
constexpr platform::Color kFrame{40, 40, 48};
constexpr platform::Color kText{255, 255, 160};
constexpr int kMargin = 6;
constexpr int kTitleHeight = 20;
constexpr int kIndexHeight = 10;
constexpr int kMostWidth = 1000;

}  // namespace

platform::Bitmap contact_sheet(std::string_view title, const platform::PictureList& list, int zoom) {
  const int w = list.width() * zoom, h = list.height() * zoom;
  // A cell has room for three digits, so the index under a narrow picture stays clear of its
  // neighbour.
  const int cell_w = std::max(w, datagen::pixel_text_width("000")) + kMargin, cell_h = h + kIndexHeight + kMargin;
  // Cells 48 wide give 994 / 48 = 20 columns. The inner max keeps the upper bound at 1 for an
  // empty list, as clamp needs.
  const int columns = std::clamp((kMostWidth - kMargin) / cell_w, 1, std::max(1, list.count()));
  // Rounds up: 21 pictures in 20 columns take 2 rows.
  const int rows = (list.count() + columns - 1) / columns;
  platform::Bitmap sheet(kMargin + columns * cell_w, kTitleHeight + std::max(1, rows) * cell_h, kBackground);
  datagen::draw_pixel_text(sheet, kMargin, kMargin, title, kText);
  for (int k = 0; k < list.count(); ++k) {
    const int x = kMargin + (k % columns) * cell_w, y = kTitleHeight + (k / columns) * cell_h;
    const platform::Bitmap picture = list.picture(k);
    datagen::fill_rect(sheet, x - 1, y - 1, w + 2, h + 2, kFrame);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) sheet.set(x + i, y + j, picture.at(i / zoom, j / zoom));
    datagen::draw_pixel_text(sheet, x, y + h + 2, std::to_string(k), kText);
  }
  return sheet;
}

}  // namespace thalvane::contact
