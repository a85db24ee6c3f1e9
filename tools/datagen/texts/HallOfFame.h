// The hall of fame tables BAZE/SK1.OBJ (death matches), SK2.OBJ (missions)
// and SK3.OBJ (campaigns), as a fresh installation has them: empty.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

constexpr std::size_t kHallOfFamePlaces = 15;
constexpr std::size_t kHallOfFameRecordBytes = 52;

// Fifteen records of zeros: empty names and missions, game type 0 (an empty
// place) and score 0, so that any score above 0 enters at place 1.
std::vector<std::uint8_t> empty_hall_of_fame_table();
// Writes the three empty tables.
void generate_hall_of_fame(const DataTree& tree);

}  // namespace thalvane::datagen
