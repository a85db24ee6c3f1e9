// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/Pictures.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"screen pictures", scene::generate_pictures},
  };
  return table;
}

}  // namespace thalvane::datagen
