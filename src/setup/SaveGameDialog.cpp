// The save dialog and what follows a confirmed name.
#include "setup/SaveGameDialog.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/FileDialog.h"
#include "setup/SavedGame.h"

namespace thalvane {

// Asks for a file name, turns it into a path in the save folder and writes the game there. The
// path step and the write share one error string, so one message box serves both failures.
bool save_game_dialog(platform::Application& app, const Game& g, int stored_turn) {
  platform::FileDialogOptions options;
  options.folder = g.base.for_writing(std::string(kSaveFolder) + "/");
  options.pattern = "*.sav";
  options.title = "Thalvane  Save game";
  options.file_name = proposed_save_name(g.s);
  const auto chosen = platform::save_file_dialog(app, options);
  if (!chosen) return false;
  std::string typed = *chosen;
  // save_path_for appends the extension itself; the size test keeps a bare ".sav" from becoming an
  // empty name.
  if (typed.size() > 4 && platform::matches_pattern(typed, "*.sav")) typed.resize(typed.size() - 4);
  std::string error;
  const auto file = save_path_for(g.base, typed, error);
  if (file && save_game(g.s, stored_turn, *file, error)) return true;
  platform::message_box(app, error);
  return false;
}

}  // namespace thalvane
