// Two-square ships assembled the way the battle window draws them: the front
// square, the second square behind it and, on a diagonal, the fill pieces
// in the two squares beside them. The hull must run on across every border
// between those squares, with its edge continuing from square to square.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/GeneratedSheets.h"
#include "world/Headings.h"

namespace thalvane::datagen::testing {
namespace {

using platform::Bitmap;
using platform::Color;

constexpr int kSquare = 42;
constexpr Color kGround{0, 0, 255};  // a colour no unit uses, so that the hull stands out

Bitmap plain_ground() { return Bitmap(kSquare, kSquare, kGround); }

// One side of a border: where the ship shows along it, and where the
// ship's outline crosses it (the ends of its runs, short of the border's
// own ends).
struct BorderLine {
  std::vector<int> hull, edges;
};

// The pixels just before (before = true) or just after a vertical border
// at x = border or a horizontal one at y = border, from from to to.
BorderLine line_at(const Bitmap& map, bool vertical, int border, int from, int to, bool before) {
  const auto ship_at = [&](int t) {
    const int x = vertical ? (before ? border - 1 : border) : t, y = vertical ? t : (before ? border - 1 : border);
    return map.color_at(x, y) != kGround;
  };
  BorderLine line;
  for (int t = from; t < to; ++t) {
    if (!ship_at(t)) continue;
    line.hull.push_back(t);
    const bool run_starts = t > from && !ship_at(t - 1), run_ends = t + 1 < to && !ship_at(t + 1);
    if (run_starts || run_ends) line.edges.push_back(t);
  }
  return line;
}

// Whether every entry of a has an entry of b within reach, and the other way round.
bool within(const std::vector<int>& a, const std::vector<int>& b, int reach) {
  const auto near = [reach](const std::vector<int>& from, const std::vector<int>& to) {
    for (const int t : from) {
      bool found = false;
      for (const int u : to) found = found || (u >= t - reach && u <= t + reach);
      if (!found) return false;
    }
    return true;
  };
  return near(a, b) && near(b, a);
}

struct Border {
  bool vertical;
  int at, from, to;  // map pixels
};

// The borders a ship at (kShipX, kShipY) heading h crosses: between its two
// squares, and on a diagonal the four half-borders around the block's middle.
std::vector<Border> borders_of(int heading) {
  const Step s = heading_step(heading);
  const int fx = kShipX * kSquare, fy = kShipY * kSquare;
  if (s.dy == 0) return {{true, s.dx > 0 ? fx : fx + kSquare, fy, fy + kSquare}};
  if (s.dx == 0) return {{false, s.dy > 0 ? fy : fy + kSquare, fx, fx + kSquare}};
  const int cx = s.dx > 0 ? fx : fx + kSquare, cy = s.dy > 0 ? fy : fy + kSquare;  // the block's middle
  return {{true, cx, cy - kSquare, cy}, {true, cx, cy, cy + kSquare}, {false, cy, cx - kSquare, cx}, {false, cy, cx, cx + kSquare}};
}

TEST(TwoSquareShips, HullRunsOnAcrossEverySquareBorder) {
  for (const Side side : {Side::player, Side::computer}) {
    BattleStage stage(generated_sheets(side).lists, plain_ground(), side == Side::computer);
    for (const int code : two_square_codes())
      for (int h = 0; h < 8; ++h) {
        const Bitmap map = stage.two_square_ship(code, h);
        for (const Border& b : borders_of(h)) {
          const BorderLine before = line_at(map, b.vertical, b.at, b.from, b.to, true);
          const BorderLine after = line_at(map, b.vertical, b.at, b.from, b.to, false);
          SCOPED_TRACE("type " + std::to_string(code) + " heading " + std::to_string(h) + (b.vertical ? " x = " : " y = ") +
                       std::to_string(b.at) + " from " + std::to_string(b.from));
          EXPECT_FALSE(before.hull.empty() || after.hull.empty()) << "the hull does not cross this border";
          EXPECT_TRUE(within(before.hull, after.hull, 1)) << "the hull breaks off at the border";
          EXPECT_TRUE(within(before.edges, after.edges, 1)) << "the hull's edge breaks off at the border";
          for (const int t : before.edges) {
            const int x = b.vertical ? b.at - 1 : t, y = b.vertical ? t : b.at - 1;
            EXPECT_EQ(map.color_at(x, y), colour(side, Role::outline)) << "no outline where the hull crosses, at " << t;
          }
        }
      }
  }
}

}  // namespace
}  // namespace thalvane::datagen::testing
