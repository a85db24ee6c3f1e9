// How the event log names a unit: its type's two-letter code, a blank and
// its name without surrounding blanks ("DE Kestrel").
#pragma once

#include <string>

#include "world/Game.h"

namespace thalvane {

// The unit's name without leading or trailing blanks.
std::string trimmed_name(const UnitRecord& u);
// The two-letter code, a blank and the trimmed name of unit id.
std::string unit_label(const Game& g, int id);

}  // namespace thalvane
