// The unit table by id.
#include "world/Units.h"

#include <cassert>

namespace thalvane {

// An id outside the table is a fault of the caller (asserted); a release
// build then reaches some other record, never memory outside the table.

UnitRecord& unit(GameState& s, int id) {
  assert(is_unit_id(id));
  return s.units[static_cast<std::size_t>(id - kFirstUnitId) % kUnitRecords];
}

const UnitRecord& unit(const GameState& s, int id) {
  assert(is_unit_id(id));
  return s.units[static_cast<std::size_t>(id - kFirstUnitId) % kUnitRecords];
}

UnitRecord& ship_of(GameState& s, int id) { return unit(s, ship_id(id)); }

}  // namespace thalvane
