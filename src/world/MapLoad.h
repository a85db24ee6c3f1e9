// Loading map n: the text of base + "/BAZE/ZEM/F<n>_OST.TXT" fills the map
// grid, the map size, the port table, the named places count, the zone
// records and NO_ZONA. The grids are prepared beforehand (reset_map); loading
// only overwrites the cells it names.
#pragma once

#include <string>

#include "world/Game.h"
#include "world/LoadResult.h"
#include "world/MapFileText.h"

namespace thalvane {

// The base-relative name of map n's file.
std::string map_file_name(int n);

// Applies what a map text held, as far as it was read; a refused map changes
// nothing. Major ports become minor ports unless a side's victory record has
// mission type 1 or 2.
void apply_map_file(GameState& s, const MapFileContent& map);

// Loads map n (0: nothing to load). A missing file or an early end gives
// "FATAL ERROR LOADING FILE" and the reason on the next line; what was read
// before an early end stays applied. Every problem is also a line on stderr.
LoadResult load_map(Game& g, int n);

}  // namespace thalvane
