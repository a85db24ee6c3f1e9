// The eight rank insignia, ensign (0) to admiral (7): navy shoulder boards
// 51 x 15 with gold lace across them near the outer end, a broad stripe and
// stars for the flag ranks, and a gold button at the inner end. The sheet
// holds them at the left edge, 17 pixels apart.
#include <vector>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr int kWidth = 51, kHeight = 15, kPitch = 17, kRanks = 8;
constexpr Color kBoard{16, 26, 72};
constexpr Color kEdge{8, 12, 36};
constexpr Color kGold{232, 188, 56};
constexpr Color kGoldDark{150, 110, 24};

struct Rank {
  std::vector<int> stripes;  // widths from the outer end: 3 full, 1 thin, 6 broad
  int stars;
};

const Rank kRankTable[kRanks] = {
    {{3}, 0}, {{3, 1}, 0}, {{3, 3}, 0}, {{3, 1, 3}, 0}, {{3, 3, 3}, 0}, {{3, 3, 3, 3}, 0}, {{6, 3}, 1}, {{6, 3, 3}, 2},
};

void star(Bitmap& b, int cx, int cy) {
  fill_rect(b, cx - 1, cy - 2, 3, 5, kGold);
  fill_rect(b, cx - 2, cy - 1, 5, 3, kGold);
  put(b, cx, cy, kGoldDark);
}

void board(Bitmap& b, int y0, const Rank& rank) {
  fill_rect(b, 0, y0, kWidth, kHeight, kEdge);
  fill_rect(b, 1, y0 + 1, kWidth - 2, kHeight - 2, kBoard);
  int x = 4;
  for (const int w : rank.stripes) {
    fill_rect(b, x, y0 + 1, w, kHeight - 2, kGold);
    fill_rect(b, x + w - 1, y0 + 1, 1, kHeight - 2, w > 1 ? kGoldDark : kGold);
    x += w + 2;
  }
  for (int s = 0; s < rank.stars; ++s) star(b, x + 4 + 7 * s, y0 + 7);
  fill_ellipse(b, {kWidth - 6.5, y0 + 7.5}, 3, 3, kGoldDark);
  fill_ellipse(b, {kWidth - 7.0, y0 + 7.0}, 2, 2, kGold);
}

}  // namespace

void generate_rank_insignia(const DataTree& tree) {
  Bitmap sheet(kWidth, kPitch * (kRanks - 1) + kHeight);
  for (int k = 0; k < kRanks; ++k) board(sheet, kPitch * k, kRankTable[k]);
  write_bmp(tree, "BMP/MR_CIN.BMP", sheet);
}

}  // namespace thalvane::datagen
