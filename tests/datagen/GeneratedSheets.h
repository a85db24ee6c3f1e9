// The unit sheets of each side, generated once for all the tests of this
// program, and the picture lists the game would cut from them.
#pragma once

#include <string>
#include <vector>

#include "battle/UnitMarks.h"
#include "contact-sheets/BattleSquares.h"
#include "datagen/units/UnitPalette.h"
#include "platform/gfx/Bitmap.h"
#include "world/TypeCatalogue.h"

namespace thalvane::datagen::testing {

using contact::BattleStage;
using contact::kShipX;
using contact::kShipY;
using contact::UnitLists;

struct SideSheets {
  std::vector<platform::Bitmap> old_sheets;  // MR_OBJ, MR_OBJ2, MR_OBJ3 of the side
  platform::Bitmap new_sheet;
  UnitLists lists;
};

const TypeCatalogue& catalogue();
// The picture rows, codes and captions of catalogue() (contact-sheets/TypeRows.h).
bool is_two_square_row(int row);
std::vector<int> defined_codes();
std::vector<int> two_square_codes();
std::string types_of_row(int row);
// Side::player or Side::computer.
const SideSheets& generated_sheets(Side side);

}  // namespace thalvane::datagen::testing
