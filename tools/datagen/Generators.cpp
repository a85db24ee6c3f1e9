// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/EffectSounds.h"
#include "datagen/ShipNames.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"sound effects", generate_effects},
      {"ship names", generate_ship_names},
  };
  return table;
}

}  // namespace thalvane::datagen
