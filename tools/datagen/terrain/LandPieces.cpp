// The table of coast pieces: the reduced neighbour masks in rising order,
// leaving out full land and the missing shape, numbered from piece 5.
#include "datagen/terrain/LandPieces.h"

#include <array>
#include <cassert>

namespace thalvane::datagen {
namespace {

// Each diagonal with the two sides it needs.
struct Corner {
  std::uint8_t diagonal, side_a, side_b;
};
constexpr Corner kCorners[] = {
    {kNorthEast, kNorth, kEast},
    {kSouthEast, kSouth, kEast},
    {kSouthWest, kSouth, kWest},
    {kNorthWest, kNorth, kWest},
};

struct Table {
  std::array<std::int8_t, 256> piece_of_mask{};
  std::array<std::uint8_t, kLandPieces> mask_of_piece{};
};

Table build_table() {
  Table t;
  t.piece_of_mask.fill(-1);
  int next = kFirstCoastPiece;
  for (int m = 0; m < 256; ++m) {
    const auto mask = static_cast<std::uint8_t>(m);
    if (reduced_mask(mask) != mask || mask == kAllNeighbours || mask == kMissingShape) continue;
    t.mask_of_piece[next] = mask;
    t.piece_of_mask[m] = static_cast<std::int8_t>(next++);
  }
  assert(next == kLandPieces);
  for (int m = 0; m < 256; ++m) t.piece_of_mask[m] = t.piece_of_mask[reduced_mask(static_cast<std::uint8_t>(m))];
  return t;
}

const Table& table() {
  static const Table t = build_table();
  return t;
}

}  // namespace

std::uint8_t reduced_mask(std::uint8_t mask) {
  for (const Corner& c : kCorners) {
    const bool sides = (mask & c.side_a) && (mask & c.side_b);
    if (!sides) mask = static_cast<std::uint8_t>(mask & ~c.diagonal);
  }
  return mask;
}

int coast_piece(std::uint8_t mask) { return table().piece_of_mask[mask]; }

std::uint8_t coast_piece_mask(int piece) {
  assert(piece >= kFirstCoastPiece && piece < kLandPieces);
  return table().mask_of_piece[piece];
}

}  // namespace thalvane::datagen
