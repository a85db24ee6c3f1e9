// Where a score enters a hall of fame table and how the table makes room for
// it. A score enters above the first place whose score it beats, so an equal
// score goes below the entries that already hold it and a score of 0 never
// enters.
#pragma once

#include <cstdint>

#include "world/HallOfFameRecord.h"

namespace thalvane {

// The place, 1..15, at which score would enter table; 0 when it beats no place.
int qualifying_place(const HallOfFameTable& table, std::uint16_t score);

// Puts entry at place (1..15): the entries from there down move one place
// down and the old place 15 drops out.
void enter_record(HallOfFameTable& table, int place, const HallOfFameRecord& entry);

}  // namespace thalvane
