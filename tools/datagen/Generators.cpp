// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/UnitSheets.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"unit picture sheets", generate_unit_sheets},
  };
  return table;
}

}  // namespace thalvane::datagen
