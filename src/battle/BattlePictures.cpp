// Readying the graphics set for a battle.
#include "battle/BattlePictures.h"

namespace thalvane {

// Returns the first failure's text, testing for an earlier loading problem before the sea tiles,
// and copies the background tiles only once the terrain textures have loaded.
std::string prepare_battle_pictures(const Game& g, GraphicsSet& pictures) {
  if (!pictures.load_problem.empty()) return pictures.load_problem;
  if (pictures.sea_tiles.count() == 0) return "the battle map's pictures (BMP/MR_POZ.BMP and the sheets after it) are not loaded";
  const std::string why = load_terrain_textures(g.base, g.s.scenario.texture_row, pictures);
  if (!why.empty()) return why;
  copy_background_tiles(pictures);
  return {};
}

}  // namespace thalvane
