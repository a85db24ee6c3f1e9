// Qualifying and entering, on a table in memory.
#include "world/HallOfFameEntry.h"

#include <algorithm>
#include <cassert>

namespace thalvane {

// Finds a score's place by scanning from the best down, then inserts there by shifting; a result
// of 0 must not be passed on to enter_record.
int qualifying_place(const HallOfFameTable& table, std::uint16_t score) {
  for (int place = 1; place <= kHallOfFamePlaces; ++place) {
    if (score > table[place - 1].score) return place;
  }
  return 0;
}

void enter_record(HallOfFameTable& table, int place, const HallOfFameRecord& entry) {
  assert(place >= 1 && place <= kHallOfFamePlaces);
  // Shifting from the back copies each record before it is overwritten; for place 15 nothing
  // moves.
  std::move_backward(table.begin() + (place - 1), table.end() - 1, table.end());
  table[place - 1] = entry;
}

}  // namespace thalvane
