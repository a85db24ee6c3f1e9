// Writing the battle window's autosaves.
#include "battle/Autosave.h"

#include <algorithm>

#include "setup/Autosaves.h"

namespace thalvane {

// Stores a turn number one below the running one, never below 0 (turn 5 is stored as 4), and
// passes the writer's error text on; the closing variant swaps an empty error for a confirmation.
std::string autosave(const Game& g) {
  std::string error;
  const int stored_turn = std::max(0, g.s.GVREME - 1);
  if (write_autosave(g.s, stored_turn, autosave_folder(g.base), error)) return "";
  return error;
}

std::string autosave_on_closing(const Game& g) {
  if (const std::string error = autosave(g); !error.empty()) return error;
  return "The game was autosaved; LOAD GAME lists it under AUTOSAVES, and thalvane --continue goes on with it.";
}

}  // namespace thalvane
