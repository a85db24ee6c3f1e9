// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/IconSheets.h"

namespace thalvane::datagen {

const std::vector<Generator>& generators() {
  static const std::vector<Generator> table = {
      {"sea tiles", generate_sea_tiles},
      {"map symbols", generate_map_symbols},
      {"sea textures", generate_sea_textures},
      {"land texture", generate_land_texture},
      {"detection shading", generate_detection_shading},
      {"type labels", generate_type_labels},
      {"flags", generate_flags},
      {"side views", generate_side_views},
      {"explosion frames", generate_explosions},
      {"damage marks", generate_damage_marks},
      {"medals", generate_medals},
      {"rank insignia", generate_rank_insignia},
      {"panel pictures", generate_panel_pictures},
  };
  return table;
}

}  // namespace thalvane::datagen
