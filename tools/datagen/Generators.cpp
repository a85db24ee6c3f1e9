// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/FleetTable.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"deployment file", generate_deployment_file},
  };
  return table;
}

}  // namespace thalvane::datagen
