// BAZE/LEVEL.TXT: the picture of the difficulty window, for each level a
// sample of the fleet it faces and the officer ranks its play can reach.
#pragma once

#include <string>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

// One line per item, four integers "k x y code": unit icons (k = panel 1..3,
// x and y the grid cell 1..5, code the type) and rank items (k = 10 x panel
// + slot, x the pixel offset in the panel, y + 14 the window row, code the
// insignia 0..7 or 10 for an empty frame).
std::string level_file_text();
void generate_level_file(const DataTree& tree);

}  // namespace thalvane::datagen
