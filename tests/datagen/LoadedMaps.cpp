// Building, writing and loading the maps once for all the map tests.
#include "LoadedMaps.h"

#include "datagen/IconSheets.h"
#include "datagen/maps/MapBuild.h"
#include "datagen/terrain/LandPieceArt.h"
#include "platform/core/Clock.h"
#include "world/MapLoad.h"
#include "world/Resets.h"
#include "world/ScenarioLoad.h"
#include "world/ScenarioTable.h"

namespace thalvane::datagen {

const TempTree& map_tree() {
  // The tree must be declared before written, whose initializer fills it. Both are set up on the
  // first call only, and the files stay until the program ends.
  static const TempTree tree;
  static const bool written = [] {
    for (const MapDesign& design : map_designs())
      tree.tree().write_text("BAZE/ZEM/F" + std::to_string(design.number) + "_OST.TXT",
                             map_file_text(build_map(design)));
    for (auto sheet :
         {generate_land_pieces, generate_sea_tiles, generate_map_symbols, generate_sea_textures, generate_land_texture})
      sheet(tree.tree());
    return true;
  }();
  (void)written;
  return tree;
}

namespace {

LoadedMap load_record(const ScenarioRecord& record, const MapDesign& design) {
  const auto& root = map_tree().root();
  // The entry stores the addresses of record and design, so both must outlive it.
  LoadedMap m{&record,
              &design,
              std::make_unique<Game>(platform::BaseDirectory(root, root), std::make_unique<platform::VirtualClock>()),
              {}};
  // The map is loaded last, so that the reset cannot overwrite anything the load has put into the
  // game.
  apply_scenario(m.game->s, record);
  reset_map(m.game->s);
  m.load = load_map(*m.game, record.map_number);
  return m;
}

}  // namespace

const std::vector<LoadedMap>& loaded_maps() {
  static const std::vector<LoadedMap> maps = [] {
    std::vector<LoadedMap> all;
    for (const ScenarioRecord& record : scenario_table()) {
      const MapDesign* design = find_map_design(record.map_number);
      // Records that share a map number each get a Game of their own. A failed load is not dropped
      // here: its entry is added with the result in load, for the tests to check.
      if (record.kind != GAME_CAMPAIGN && design != nullptr) all.push_back(load_record(record, *design));
    }
    return all;
  }();
  return maps;
}

}  // namespace thalvane::datagen
