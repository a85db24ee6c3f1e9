// The steps of LOAD GAME after the file is read.
#include "setup/LoadGameForPlay.h"

#include "opponent/Groups.h"
#include "opponent/ResumeGroups.h"
#include "setup/SavedGame.h"

namespace thalvane {

LoadResult load_game_for_play(Game& g, const std::filesystem::path& file, const TextureSetLoader& load_textures) {
  const LoadResult result = load_game(g, file, load_textures);
  if (!result.ok) return result;
  g.s.mission_over = 0;
  g.s.reload_flag = 1;
  g.s.game_loaded = 1;
  RegisterLivingGroupMembers(g.s);
  ResumeLoadedGroups(g.s);
  return result;
}

}  // namespace thalvane
