// Every map design built, written into a temporary data tree with the land
// pieces, and loaded through the game's own loader once for each mission and
// death match that plays on it.
#pragma once

#include <memory>
#include <vector>

#include "datagen/TempTree.h"
#include "datagen/maps/MapDesign.h"
#include "world/Game.h"
#include "world/LoadResult.h"
#include "world/ScenarioRecord.h"

namespace thalvane::datagen {

struct LoadedMap {
  const ScenarioRecord* record = nullptr;
  const MapDesign* design = nullptr;
  std::unique_ptr<Game> game;  // the record's scenario and its map loaded
  LoadResult load;
};

// The tree holding BAZE/ZEM/F<n>_OST.TXT of every design and the sheets the
// map squares are drawn from.
const TempTree& map_tree();
// One entry per record that is not a campaign, in catalogue order; records
// whose map has no design are left out.
const std::vector<LoadedMap>& loaded_maps();

}  // namespace thalvane::datagen
