// The pictures of the land pieces sheet MR_ZEM.BMP: 50 pieces of 42 x 42
// pixels, masked (pure white shows the sea beneath). Pure green (0, 128, 0)
// is where the game lays its land texture; everything else is drawn on top.
#pragma once

#include <cstdint>

#include "datagen/DataTree.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen {

constexpr int kPieceSide = 42;

// Colours the pieces share.
namespace land_colors {
constexpr platform::Color kTexture{0, 128, 0};          // the land texture shows through
constexpr platform::Color kTransparent{255, 255, 255};  // the sea shows through
}  // namespace land_colors

// The coast piece drawing a land square with this reduced neighbour mask.
platform::Bitmap coast_picture(std::uint8_t mask);
// Full land of a land class 0..4.
platform::Bitmap land_class_picture(int land_class);

// Writes BMP/MR_ZEM.BMP: rows 0..9 of five pieces with one-pixel gaps.
void generate_land_pieces(const DataTree& tree);

}  // namespace thalvane::datagen
