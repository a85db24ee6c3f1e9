// Scattering a design's sea objects (sea textures 1..20, map object kinds
// 101..120) over the sea, each where it belongs: islets, reefs and rocks off
// a coast, lighthouses, buoys and forts by a port, wrecks, mine fields and
// fishing fleets out at sea.
#pragma once

#include <vector>

#include "datagen/maps/MapDesign.h"
#include "datagen/maps/MapLand.h"

namespace thalvane::datagen {

struct SeaObject {
  int column = 0, row = 0;
  int texture = 0;  // 1..20
};

// One square for each of the design's sea objects, in the design's order,
// never on land or on a square marked in blocked, and kept apart from each
// other. Throws when the sea has no room left.
std::vector<SeaObject> place_sea_objects(const MapDesign& design, const LandMap& land, const SquareMap<bool>& blocked);

}  // namespace thalvane::datagen
