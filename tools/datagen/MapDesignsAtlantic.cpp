// Map designs.
#include "datagen/MapDesigns_local.h"

namespace thalvane::datagen {

std::vector<MapDesign> atlantic_designs() { return {}; }

}  // namespace thalvane::datagen
