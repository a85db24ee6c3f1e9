// The generic corner pieces: the part of a diagonal two-square ship's hull
// that reaches into a square beside it, by class flag (0 heavy and fleet
// carriers, 1 battleships, 2 cruisers, 3 the other carriers) and by the
// direction p (1 north, 2 east, 3 south, 4 west) from that square to the
// ship, in neutral colours. Tile (p - 1, class flag) of a 4 x 4 sheet.
#pragma once

#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen {

constexpr int kClassFlags = 4;
constexpr int kDirections = 4;

// The 42 x 42 corner piece of class flag (0..3) towards direction (1..4).
platform::Bitmap corner_piece(int class_flag, int direction);
// The whole sheet.
platform::Bitmap corner_sheet();

}  // namespace thalvane::datagen
