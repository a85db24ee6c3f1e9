// Map designs.
#include "datagen/MapDesigns_local.h"

namespace thalvane::datagen {

std::vector<MapDesign> european_designs() { return {}; }

}  // namespace thalvane::datagen
