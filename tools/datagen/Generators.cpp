// The list of generators. Each part of the tree has its own file.
#include "datagen/Generators.h"

#include "datagen/IconSheets.h"
#include "datagen/maps/MapBuild.h"
#include "datagen/pictures/Pictures.h"
#include "datagen/scenarios/FleetTable.h"
#include "datagen/scenarios/ScenarioCatalogueFile.h"
#include "datagen/sounds/EffectSounds.h"
#include "datagen/terrain/LandPieceArt.h"
#include "datagen/texts/HallOfFame.h"
#include "datagen/texts/HelpPage.h"
#include "datagen/texts/LevelFile.h"
#include "datagen/texts/RankNames.h"
#include "datagen/texts/ShipNames.h"
#include "datagen/texts/SideTexts.h"
#include "datagen/units/UnitSheets.h"

namespace thalvane::datagen {

// Holds the table that pairs a display name with the function making that part of the data tree.
// Callers get the whole list and can run each entry by passing a DataTree to its function pointer.
// The order of the entries is the run order, so moving a line changes when that part is made.
// Nothing registers itself: a new generator needs its header included above and an entry here.
const std::vector<Generator>& generators() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost no rebuilding.
  static const std::vector<Generator> table = {
      {"sound effects", generate_effects},
      {"ship names", generate_ship_names},
      {"rank names", generate_rank_names},
      {"hall of fame tables", generate_hall_of_fame},
      {"level illustration", generate_level_file},
      {"side texts", generate_side_texts},
      {"help page", generate_help_page},
      {"scenario catalogue", generate_scenario_catalogue},
      {"deployment file", generate_deployment_file},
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
      {"screen pictures", scene::generate_pictures},
      {"unit picture sheets", generate_unit_sheets},
      {"land pieces", generate_land_pieces},
      {"maps", generate_maps},
  };
  return table;
}

}  // namespace thalvane::datagen
