// The checks a saved game passes before anything of it is used: every value
// against its range and its table, and the unit records in their order.
#pragma once

#include <span>
#include <string>

#include "setup/SavedGameFormat.h"

namespace thalvane {

// What is wrong with the values of records 1..79; empty when nothing is.
std::string check_saved_header(const SavedGame& save);

// Reads the unit records that follow the header into save.units: exactly
// the player's slots 1..BrBROD and then the computer's 1..Br_PC_BROD, each
// two-square ship followed by its second square, every field that indexes
// a table or the grid within it, the pictures of units in play their
// type's, every computer ship's group one of the game's with room for it.
// What is wrong, or empty.
std::string read_saved_units(std::span<const std::uint8_t> bytes, SavedGame& save);

}  // namespace thalvane
