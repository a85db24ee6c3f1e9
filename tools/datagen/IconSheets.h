// The picture sheets of the battle map and its panels under BMP/, each drawn
// by our own code in the tile geometry the graphics-set loader cuts.
#pragma once

#include "datagen/DataTree.h"

namespace thalvane::datagen {

void generate_sea_tiles(const DataTree& tree);       // MR_POZ: 7 sea and background tiles
void generate_map_symbols(const DataTree& tree);     // MR_SIM: ports, sector lines, last-seen placeholders
void generate_sea_textures(const DataTree& tree);    // MR_TEX: 34 sea objects per theatre (SeaTextures.h)
void generate_land_texture(const DataTree& tree);    // jungleMEGA: the 6 x 6 land texture
void generate_detection_shading(const DataTree& tree);  // MR_SARA: 3 hatchings over land
void generate_type_labels(const DataTree& tree);     // MR_OZN, MR_OZN2, MR_OZNpc: 45 two-letter labels each
void generate_flags(const DataTree& tree);           // ZASTAVE, MR_MZAS: the four naval ensigns
void generate_side_views(const DataTree& tree);      // VELIKA: 39 side views, and MENI/MALIbrod
void generate_explosions(const DataTree& tree);      // MR_BUM: hit, sinking and splash frames
void generate_damage_marks(const DataTree& tree);    // MR_STETA: air, gunfire, torpedo, port artillery
void generate_medals(const DataTree& tree);          // MR_MED: six medals
void generate_rank_insignia(const DataTree& tree);   // MR_CIN: eight shoulder boards
void generate_panel_pictures(const DataTree& tree);  // BRUSH2, 0.BMP, MENI/maska, MENI/maska2

}  // namespace thalvane::datagen
