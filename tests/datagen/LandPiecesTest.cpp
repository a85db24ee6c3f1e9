// The land pieces: the table that picks a piece for every neighbourhood, the
// pictures of MR_ZEM.BMP, and coasts that meet across every edge between two
// land squares whatever their neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "TempTree.h"
#include "datagen/terrain/LandPieceArt.h"
#include "datagen/terrain/LandPieces.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

using platform::Bitmap;

TEST(LandPieces, EveryCoastShapeButOneHasItsOwnPiece) {
  std::set<int> pieces;
  std::set<int> shapes;
  for (int m = 0; m < 256; ++m) {
    const auto mask = static_cast<std::uint8_t>(m);
    const std::uint8_t shape = reduced_mask(mask);
    shapes.insert(shape);
    const int piece = coast_piece(mask);
    EXPECT_EQ(piece, coast_piece(shape)) << m;
    if (shape == kAllNeighbours || shape == kMissingShape) {
      EXPECT_EQ(piece, -1) << m;
      continue;
    }
    ASSERT_GE(piece, kFirstCoastPiece) << m;
    ASSERT_LT(piece, kLandPieces) << m;
    EXPECT_EQ(coast_piece_mask(piece), shape);
    pieces.insert(piece);
  }
  EXPECT_EQ(shapes.size(), 47u);
  EXPECT_EQ(pieces.size(), 45u);
}

TEST(LandPieces, DiagonalsCountOnlyBetweenTwoLandSides) {
  const struct {
    std::uint8_t mask, reduced;
  } cases[] = {
      {kNorthEast, 0},
      {kNorth | kNorthEast, kNorth},
      {kNorth | kEast | kNorthEast, kNorth | kEast | kNorthEast},
      {kAllNeighbours & ~kNorth, kEast | kSouthEast | kSouth | kSouthWest | kWest},
  };
  for (const auto& c : cases) EXPECT_EQ(reduced_mask(c.mask), c.reduced) << int(c.mask);
}

// Water as the pieces draw it: transparent white, foam and shallows.
bool is_water(const Bitmap& piece, int x, int y) {
  const platform::Color c = piece.color_at(x, y);
  return c == land_colors::kTransparent || c.b > c.r + 10;
}

// The picture drawn for a land square with these neighbours.
const Bitmap& picture_for(std::uint8_t mask) {
  static const std::map<int, Bitmap> pictures = [] {
    std::map<int, Bitmap> all{{kAllNeighbours, land_class_picture(kPlain)}};
    for (int piece = kFirstCoastPiece; piece < kLandPieces; ++piece)
      all[coast_piece_mask(piece)] = coast_picture(coast_piece_mask(piece));
    return all;
  }();
  return pictures.at(reduced_mask(mask));
}

// The mask of the square at (x, y) of a block of squares given row by row as bits.
std::uint8_t mask_in_block(unsigned block, int width, int x, int y) {
  static constexpr struct {
    int dx, dy;
    std::uint8_t bit;
  } kAround[] = {{0, -1, kNorth}, {1, -1, kNorthEast}, {1, 0, kEast},  {1, 1, kSouthEast},
                 {0, 1, kSouth},  {-1, 1, kSouthWest}, {-1, 0, kWest}, {-1, -1, kNorthWest}};
  std::uint8_t mask = 0;
  for (const auto& a : kAround)
    if (block >> ((y + a.dy) * width + x + a.dx) & 1) mask |= a.bit;
  return mask;
}

// Pixels along the shared edge that disagree on land and water, beyond the
// one pixel each coast crossing the edge may be off by.
int mismatches(const Bitmap& a, const Bitmap& b, bool across) {
  int wrong = 0, crossings = 0;
  for (int t = 0; t < kPieceSide; ++t) {
    const bool wa = across ? is_water(a, kPieceSide - 1, t) : is_water(a, t, kPieceSide - 1);
    const bool wb = across ? is_water(b, 0, t) : is_water(b, t, 0);
    const bool before = t > 0 && (across ? is_water(a, kPieceSide - 1, t - 1) : is_water(a, t - 1, kPieceSide - 1));
    crossings += t > 0 && before != wa ? 1 : 0;
    wrong += wa != wb ? 1 : 0;
  }
  return std::max(0, wrong - crossings);
}

// Every neighbourhood of two land squares side by side: a 4 x 3 block (or
// 3 x 4 for squares one above the other) with both squares land.
TEST(LandPieces, CoastsMeetAcrossEveryEdge) {
  for (bool across : {true, false}) {
    const int width = across ? 4 : 3, height = across ? 3 : 4;
    const int ax = 1, ay = 1, bx = across ? 2 : 1, by = across ? 1 : 2;
    const unsigned both = (1u << (ay * width + ax)) | (1u << (by * width + bx));
    for (unsigned block = 0; block < (1u << (width * height)); ++block) {
      if ((block & both) != both) continue;
      const std::uint8_t ma = mask_in_block(block, width, ax, ay), mb = mask_in_block(block, width, bx, by);
      if (reduced_mask(ma) == kMissingShape || reduced_mask(mb) == kMissingShape) continue;
      EXPECT_EQ(mismatches(picture_for(ma), picture_for(mb), across), 0) << "block " << block << " across " << across;
    }
  }
}

TEST(LandPieces, SheetHoldsThePiecesInRowsOfFive) {
  TempTree tree;
  generate_land_pieces(tree.tree());
  Bitmap sheet;
  std::string error;
  const auto bytes = tree.bytes("BMP/MR_ZEM.BMP");
  ASSERT_TRUE(platform::decode_bmp(bytes, "MR_ZEM.BMP", sheet, error)) << error;
  ASSERT_EQ(sheet.width(), 5 * 43 - 1);
  ASSERT_EQ(sheet.height(), 10 * 43 - 1);
  for (int piece = 0; piece < kLandPieces; ++piece) {
    const Bitmap want = piece < kFirstCoastPiece ? land_class_picture(piece) : coast_picture(coast_piece_mask(piece));
    const int left = 43 * (piece % 5), top = 43 * (piece / 5);
    int differing = 0;
    for (int y = 0; y < kPieceSide; ++y)
      for (int x = 0; x < kPieceSide; ++x) differing += sheet.at(left + x, top + y) != want.at(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "piece " << piece;
    if (piece % 5 != 4) {
      EXPECT_EQ(sheet.color_at(left + kPieceSide, top), land_colors::kTransparent) << "gap after piece " << piece;
    }
  }
}

// Full land lets the land texture show through most of the square; a coast
// piece keeps its sea transparent.
TEST(LandPieces, LandShowsTheTextureAndSeaStaysTransparent) {
  for (int land_class = 0; land_class < kLandClasses; ++land_class) {
    const Bitmap piece = land_class_picture(land_class);
    int texture = 0;
    for (int y = 0; y < kPieceSide; ++y)
      for (int x = 0; x < kPieceSide; ++x) texture += piece.color_at(x, y) == land_colors::kTexture ? 1 : 0;
    EXPECT_GT(texture, kPieceSide * kPieceSide / 3) << "class " << land_class;
  }
  const Bitmap islet = coast_picture(0);
  EXPECT_EQ(islet.color_at(0, 0), land_colors::kTransparent);
  EXPECT_EQ(islet.color_at(kPieceSide - 1, kPieceSide / 2), land_colors::kTransparent);
  EXPECT_EQ(islet.color_at(kPieceSide / 2, kPieceSide / 2), land_colors::kTexture);
}

}  // namespace
}  // namespace thalvane::datagen
