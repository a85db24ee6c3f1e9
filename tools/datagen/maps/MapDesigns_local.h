// The map designs, one file per theatre.
#pragma once

#include <vector>

#include "datagen/maps/MapDesign.h"

namespace thalvane::datagen {

std::vector<MapDesign> pacific_designs();   // MapDesignsPacific.cpp
std::vector<MapDesign> northern_designs();  // MapDesignsNorth.cpp
std::vector<MapDesign> atlantic_designs();  // MapDesignsAtlantic.cpp
std::vector<MapDesign> european_designs();  // MapDesignsEurope.cpp
std::vector<MapDesign> malayan_designs();   // MapDesignsMalaya.cpp

}  // namespace thalvane::datagen
