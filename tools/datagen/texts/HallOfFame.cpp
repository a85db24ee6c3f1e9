// The empty hall of fame tables.
#include "datagen/texts/HallOfFame.h"

#include <string>

namespace thalvane::datagen {

std::vector<std::uint8_t> empty_hall_of_fame_table() {
  // 15 * 52 = 780 zero bytes. The round brackets matter: braces would mean a list of two elements.
  return std::vector<std::uint8_t>(kHallOfFamePlaces * kHallOfFameRecordBytes, 0);
}

void generate_hall_of_fame(const DataTree& tree) {
  // File numbers count from 1: SK1 to SK3.
  for (int table = 1; table <= 3; ++table)
    tree.write("BAZE/SK" + std::to_string(table) + ".OBJ", empty_hall_of_fame_table());
}

}  // namespace thalvane::datagen
