// The unit types of a catalogue as the unit pictures show them: which codes
// are defined, which are two-square ships, and which types each picture row
// draws, for captions and messages.
#pragma once

#include <string>
#include <vector>

#include "world/TypeCatalogue.h"

namespace thalvane::contact {

// The codes of all defined types, in rising order, and of the two-square ones.
std::vector<int> defined_codes(const TypeCatalogue& types);
std::vector<int> two_square_codes(const TypeCatalogue& types);
// True for the picture rows of two-square ships (a first row and the one
// after it), which the game takes from the new sheet.
bool is_two_square_row(const TypeCatalogue& types, int row);
// The picture row and the two-letter codes of the types drawn from it
// ("BB2": a two-square ship's second squares).
std::string types_of_row(const TypeCatalogue& types, int row);

}  // namespace thalvane::contact
