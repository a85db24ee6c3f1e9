// BAZE/SCEN/SCENARIO.FLS: the 76 catalogue records as the game reads them.
#pragma once

#include "datagen/DataTree.h"

namespace thalvane::datagen {

void generate_scenario_catalogue(const DataTree& tree);

}  // namespace thalvane::datagen
