// How the units look: every design differs from every other even at the
// strategic view's 21 pixels, the two sides' colours differ at a glance,
// and every ship's stern lies behind it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contact-sheets/PictureGrid.h"
#include "datagen/GeneratedSheets.h"
#include "platform/gfx/Canvas.h"
#include "world/Headings.h"

namespace thalvane::datagen::testing {
namespace {

using contact::squares_at;
using platform::Bitmap;

constexpr int kRows = 53;

// The pixels in which two pictures of one size differ.
int differing_pixels(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

// A picture of one design at 21 pixels a square: a single-square unit's own
// picture, or a two-square ship assembled over its 3 x 3 squares.
struct Look {
  std::string name;
  Bitmap small;
};

Bitmap white_square() { return Bitmap(42, 42, platform::colors::white); }

std::vector<Look> looks_at(Side side, int heading) {
  std::vector<Look> looks;
  const UnitLists& lists = generated_sheets(side).lists;
  for (int row = 0; row <= 40; ++row)
    if (!is_two_square_row(row) && row != 25) looks.push_back({types_of_row(row), squares_at(lists.pictures[8 * row + heading], 21)});
  for (int c = 0; c < 3; ++c) looks.push_back({"port gun " + std::to_string(c), squares_at(lists.pictures[8 * 25 + c], 21)});
  BattleStage stage(lists, white_square(), side == Side::computer);
  for (const int code : two_square_codes())
    looks.push_back({catalogue().type(code).code.str(), squares_at(stage.two_square_ship(code, heading), 21)});
  return looks;
}

TEST(UnitLook, EveryDesignDiffersFromEveryOtherAtTwentyOnePixels) {
  constexpr int kFewestDifferences = 20;
  for (const Side side : {Side::player, Side::computer})
    for (int heading = 0; heading < 8; ++heading) {
      const std::vector<Look> looks = looks_at(side, heading);
      for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
          if (looks[i].small.width() != looks[j].small.width()) continue;
          EXPECT_GE(differing_pixels(looks[i].small, looks[j].small), kFewestDifferences)
              << looks[i].name << " and " << looks[j].name << " at heading " << heading;
        }
    }
}

// The mean colour of the pixels of a picture that are not white.
struct MeanColour {
  double r = 0, g = 0, b = 0;
};
MeanColour mean_colour(const Bitmap& picture) {
  MeanColour m;
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Color c = picture.color_at(x, y);
      if (c == platform::colors::white) continue;
      m.r += c.r, m.g += c.g, m.b += c.b, ++n;
    }
  if (n > 0) m = {m.r / n, m.g / n, m.b / n};
  return m;
}

// The player's units are blue-grey, the computer's red-brown, picture by picture.
TEST(UnitLook, SidesDifferAtAGlance) {
  for (int row = 0; row < kRows; ++row) {
    if (row == 25) continue;  // the port guns, which both sides share
    for (int h = 0; h < 8; ++h) {
      const MeanColour player = mean_colour(generated_sheets(Side::player).lists.pictures[8 * row + h]);
      const MeanColour computer = mean_colour(generated_sheets(Side::computer).lists.pictures[8 * row + h]);
      EXPECT_GT(player.b - player.r, 15) << "row " << row << " heading " << h;
      EXPECT_GT(computer.r - computer.b, 25) << "row " << row << " heading " << h;
    }
  }
}

// Where the side's mark (drawn at the stern) lies, from the picture's middle.
std::optional<platform::Point> mark_offset(const Bitmap& picture, platform::Color mark) {
  int sx = 0, sy = 0, n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.color_at(x, y) == mark) sx += 2 * x + 1 - picture.width(), sy += 2 * y + 1 - picture.height(), ++n;
  if (n == 0) return std::nullopt;
  return platform::Point{sx / n, sy / n};
}

// A ship's stern lies behind it: the mark of a single-square ship behind its
// middle, and a two-square ship's in its second square.
TEST(UnitLook, SternsLieBehindTheHeading) {
  const UnitLists& lists = generated_sheets(Side::player).lists;
  const platform::Color mark = colour(Side::player, Role::accent);
  for (const int row : {4, 10, 11, 28, 29, 30, 33, 34, 37})
    for (int h = 0; h < 8; ++h) {
      const auto offset = mark_offset(lists.pictures[8 * row + h], mark);
      ASSERT_TRUE(offset) << "row " << row;
      const Step ahead = heading_step(h);
      EXPECT_LT(offset->x * ahead.dx + offset->y * ahead.dy, 0) << "row " << row << " heading " << h;
    }
  for (const int code : two_square_codes()) {
    const TypeRecord& t = catalogue().type(code);
    for (int h = 0; h < 8; ++h) {
      EXPECT_FALSE(mark_offset(lists.pictures[8 * t.picture_row + h], mark)) << t.code.str() << " heading " << h;
      EXPECT_TRUE(mark_offset(lists.pictures[8 * (t.picture_row + 1) + h], mark)) << t.code.str() << " heading " << h;
    }
  }
}

}  // namespace
}  // namespace thalvane::datagen::testing
