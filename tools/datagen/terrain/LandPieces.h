// The land pieces of MR_ZEM.BMP and the rule that picks one for a land
// square. Pieces 0..4 are full land of the five land classes; pieces 5..49
// are coast pieces, one for each shape a land square can have among its
// eight neighbours, so that coasts join in every direction. The drawing of
// the sheet and the map builder both use this table.
#pragma once

#include <cstdint>

namespace thalvane::datagen {

// The neighbours of a square as bits of a mask: set = land.
enum NeighbourBit : std::uint8_t {
  kNorth = 1,
  kNorthEast = 2,
  kEast = 4,
  kSouthEast = 8,
  kSouth = 16,
  kSouthWest = 32,
  kWest = 64,
  kNorthWest = 128,
};
constexpr std::uint8_t kAllNeighbours = 255;

// Land classes, the pieces 0..4 of full land.
enum LandClass : std::uint8_t { kPlain = 0, kForest = 1, kHills = 2, kMountains = 3, kTown = 4 };
constexpr int kLandClasses = 5;
constexpr int kFirstCoastPiece = 5;
constexpr int kLandPieces = 50;

// The one shape the set leaves out (45 pieces for 46 coast shapes): land on
// all four sides and sea on all four diagonals. The map builder never leaves
// a square of this shape.
constexpr std::uint8_t kMissingShape = kNorth | kEast | kSouth | kWest;

// The mask without the diagonals whose two sides are not both land: such a
// diagonal neighbour does not change the coast of the square.
std::uint8_t reduced_mask(std::uint8_t mask);

// The coast piece (5..49) of a land square with these neighbours; -1 for
// full land (all eight neighbours land) and for the missing shape.
int coast_piece(std::uint8_t mask);

// The reduced neighbour mask that coast piece 5..49 draws.
std::uint8_t coast_piece_mask(int piece);

// The map object kind that puts piece 0..49 on a square: kinds 8..12 are
// land of class 0..4, kinds 13..57 land tiles 5..49.
constexpr int object_kind_of_piece(int piece) { return piece + 8; }

}  // namespace thalvane::datagen
