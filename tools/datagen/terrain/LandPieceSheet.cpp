// MR_ZEM.BMP: the land pieces in rows of five, 43 pixels apart, the gaps white.
#include "datagen/Paint.h"
#include "datagen/terrain/LandPieceArt.h"
#include "datagen/terrain/LandPieces.h"

namespace thalvane::datagen {

void generate_land_pieces(const DataTree& tree) {
  constexpr int kColumns = 5;
  const Bitmap sheet =
      grid_sheet(kColumns, kLandPieces / kColumns, kPieceSide, kPieceSide, [](Bitmap& tile, int piece) {
        tile = piece < kFirstCoastPiece ? land_class_picture(piece) : coast_picture(coast_piece_mask(piece));
      });
  write_bmp(tree, "BMP/MR_ZEM.BMP", sheet);
}

}  // namespace thalvane::datagen
