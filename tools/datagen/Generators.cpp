// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/EffectSounds.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"sound effects", generate_effects},
  };
  return table;
}

}  // namespace thalvane::datagen
