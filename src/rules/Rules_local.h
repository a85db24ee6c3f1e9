// What the rules' files share among themselves: the size of the tactical
// view and the record of an id that may be none.
#pragma once

#include "world/GameState.h"
#include "world/Units.h"

namespace thalvane::rules_local {

// The tactical view shows this many squares across and down.
constexpr int kViewSize = 14;

// The record of a unit id, or nullptr for 0 and anything else outside the table.
inline UnitRecord* record_or_null(GameState& s, int id) { return is_unit_id(id) ? &unit(s, id) : nullptr; }

}  // namespace thalvane::rules_local
