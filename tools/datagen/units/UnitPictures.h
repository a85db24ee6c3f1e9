// The picture of every unit at every heading: single-square units as one
// 42 x 42 picture, two-square ships as the 84 x 84 blocks of the new sheet.
#pragma once

#include "datagen/units/ShipDesigns.h"
#include "datagen/units/UnitPalette.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen {

// The 42 x 42 picture of picture row row at heading (0..7) in side's
// colours, white where it is transparent: a ship, an aircraft or the port
// guns (which are neutral on either side). A row that shows nothing stays white.
platform::Bitmap single_square_picture(int picture_row, int heading, Side side);

// Block b (0..5) of a new-sheet row: the two-square ship drawn whole at the
// headings whose front and second squares the block holds.
platform::Bitmap two_square_block(const ShipDesign& design, int block, Side side);

}  // namespace thalvane::datagen
