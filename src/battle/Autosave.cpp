// Writing the autosave.
#include "battle/Autosave.h"

#include <algorithm>

#include "setup/SavedGame.h"

namespace thalvane {

std::string autosave(const Game& g) {
  std::string error;
  const std::filesystem::path file = saves_folder(g.base) / kAutosaveName;
  const int stored_turn = std::max(0, g.s.GVREME - 1);
  if (save_game(g.s, stored_turn, file, error))
    return std::string("The game was saved as ") + kAutosaveName + "; LOAD GAME goes on with it.";
  return "The game could not be saved: " + error;
}

}  // namespace thalvane
