// MR_ZEM.BMP: the land pieces in rows of five, 43 pixels apart, the gaps white.
#include "datagen/LandPieceArt.h"
#include "datagen/LandPieces.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

// Draws the land pieces in number order into one sheet and stores it as a BMP, with coast pieces
// drawn from the neighbour mask their number stands for.
constexpr int kColumns = 5;
constexpr int kRows = kLandPieces / kColumns;
constexpr int kPitch = kPieceSide + 1;

platform::Bitmap piece_picture(int piece) {
  return piece < kFirstCoastPiece ? land_class_picture(piece) : coast_picture(coast_piece_mask(piece));
}

}  // namespace

void generate_land_pieces(const DataTree& tree) {
  // No gap follows the last column or row, hence the - 1: five columns at pitch 43 make 214
  // pixels.
  platform::Bitmap sheet(kColumns * kPitch - 1, kRows * kPitch - 1, land_colors::kTransparent);
  platform::Canvas canvas(sheet);
  for (int piece = 0; piece < kLandPieces; ++piece)
    canvas.draw(kPitch * (piece % kColumns), kPitch * (piece / kColumns), piece_picture(piece));
  tree.write("BMP/MR_ZEM.BMP", platform::encode_bmp(sheet));
}

}  // namespace thalvane::datagen
