// The type label the battle window draws on a unit's square goes under the
// unit's picture and shows only where the picture is transparent: every
// unit leaves it room.
#include <gtest/gtest.h>

#include "datagen/GeneratedSheets.h"

namespace thalvane::datagen::testing {
namespace {

using platform::Bitmap;

// The picture's pixels that fall on the label of type code at heading.
int label_pixels_hidden(const Bitmap& picture, int code, int heading) {
  const platform::Point at = label_spot(code, heading);
  int hidden = 0;
  for (int y = at.y; y < at.y + kLabelHeight; ++y)
    for (int x = at.x; x < at.x + kLabelWidth; ++x) hidden += picture.color_at(x, y) != platform::colors::white;
  return hidden;
}

TEST(UnitMarks, TypeLabelsStayInView) {
  constexpr int kMostHidden = kLabelWidth * kLabelHeight / 4;
  for (const Side side : {Side::player, Side::computer})
    for (const int code : defined_codes()) {
      if (code >= 100) continue;  // port guns carry no label
      const TypeRecord& t = catalogue().type(code);
      for (int h = 0; h < 8; ++h) {
        const int hidden = label_pixels_hidden(generated_sheets(side).lists.pictures[8 * t.picture_row + h], code, h);
        EXPECT_LE(hidden, kMostHidden) << t.code.str() << " heading " << h;
      }
    }
}

}  // namespace
}  // namespace thalvane::datagen::testing
