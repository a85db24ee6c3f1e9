// The unit picture sheets: the old sheets (8 headings per picture row) and
// the new sheets of the two-square ships, in the player's or the computer's
// colours, and the generator entry that writes them with the corner pieces.
#pragma once

#include "datagen/DataTree.h"
#include "datagen/units/UnitPalette.h"
#include "datagen/units/UnitSheetLayout.h"
#include "platform/gfx/Bitmap.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen {

// An old sheet. The rows of two-square ships (their first row and the one
// after it) are taken from the new sheet by the game; they hold the same
// front and second squares here.
platform::Bitmap old_unit_sheet(const OldSheet& sheet, Side side, const TypeCatalogue& types);

// The new sheet: row k holds the two-square type whose new picture row is 100 + k.
platform::Bitmap new_unit_sheet(Side side, const TypeCatalogue& types);

// Writes every unit sheet and the corner pieces into BMP/ of the tree.
void generate_unit_sheets(const DataTree& tree);

}  // namespace thalvane::datagen
