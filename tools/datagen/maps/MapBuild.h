// From a map design to the content of its map file: the piece of every
// square, the ports, the sea objects and the zones.
#pragma once

#include <string>
#include <vector>

#include "datagen/DataTree.h"
#include "datagen/maps/MapDesign.h"
#include "datagen/maps/MapSeaObjects.h"
#include "datagen/maps/MapZones.h"
#include "datagen/maps/SquareMap.h"

namespace thalvane::datagen {

struct BuiltPort {
  int column = 0, row = 0;
  int kind = 0;  // map object kind: 1, 2 major port of side 1, 2; 3, 4 minor
};

struct BuiltMap {
  int number = 0;
  SquareMap<std::int8_t> pieces{1, 1};  // land piece 0..49 of each square, -1 for sea
  std::vector<BuiltPort> ports;         // in port order
  std::vector<SeaObject> sea_objects;
  std::vector<BuiltZone> zones;  // zone 1 upwards
};

// Builds the map of a design. Its size and the class and holder of each port
// come from the map's plan; the squares of the home zones and of the
// catalogue's fixed placements stay sea; each port settles on the coast
// nearest to where the design puts it. Throws when the design does not fit
// its plan.
BuiltMap build_map(const MapDesign& design);

// The text of F<n>_OST.TXT for a built map (MapFile.cpp).
std::string map_file_text(const BuiltMap& map);
// Writes BAZE/ZEM/F<n>_OST.TXT for every map the catalogue names (MapFile.cpp).
void generate_maps(const DataTree& tree);

}  // namespace thalvane::datagen
