// The parts of the data tree, each made by one generator.
#pragma once

#include <string>
#include <vector>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

struct Generator {
  std::string name;                     // what it makes, for messages
  void (*run)(const DataTree& tree);
};

// Every generator, in the order they run.
const std::vector<Generator>& generators();

}  // namespace thalvane::datagen
