// The unit sheets of each side, generated once for all the tests of this
// program, and the picture lists the game would cut from them.
#pragma once

#include <string>
#include <vector>

#include "datagen/BattleSquares.h"
#include "datagen/units/UnitPalette.h"
#include "platform/gfx/Bitmap.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen::testing {

struct SideSheets {
  std::vector<platform::Bitmap> old_sheets;  // MR_OBJ, MR_OBJ2, MR_OBJ3 of the side
  platform::Bitmap new_sheet;
  UnitLists lists;
};

const TypeCatalogue& catalogue();
// True for the picture rows of two-square ships (a first row and the one
// after it), which the game takes from the new sheet.
bool is_two_square_row(int row);
// The codes of all defined types, and of the two-square ones.
std::vector<int> defined_codes();
std::vector<int> two_square_codes();
// The picture row and the two-letter codes of the types drawn from it
// ("BB2": a two-square ship's second squares), for messages and captions.
std::string types_of_row(int row);
// Side::player or Side::computer.
const SideSheets& generated_sheets(Side side);

}  // namespace thalvane::datagen::testing
