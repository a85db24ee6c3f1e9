// The load dialog over both saves folders, and what follows the choice.
#include "setup/LoadGameDialog.h"

#include <cassert>

#include "platform/ui/Dialogs.h"
#include "platform/ui/FileDialog.h"
#include "setup/AutosaveLabels.h"
#include "setup/LoadGameForPlay.h"
#include "setup/SavedGame.h"
#include "setup/TextureLoading.h"

namespace thalvane {

namespace {

// The autosaves first, by their labels; then the user's saves folder (its
// saves overlay the data tree's), then the data tree's own when the tree is
// not where the saves go.
platform::FileDialogOptions load_dialog_options(const platform::BaseDirectory& base) {
  platform::FileDialogOptions options;
  options.folder = saves_folder(base);
  options.pattern = "*.sav";
  options.title = "Thalvane  load game";
  options.order = platform::FileOrder::newest_first;
  options.labelled = labelled_autosaves(base);
  options.labelled_heading = kAutosavesHeading;
  options.files_heading = kSavedGamesHeading;
  const auto tree_saves = platform::resolve_existing(base.root(), kSaveFolder);
  std::error_code ec;
  if (tree_saves && !std::filesystem::equivalent(*tree_saves, options.folder, ec)) options.more_folders = {*tree_saves};
  return options;
}

}  // namespace

bool load_game_dialog(platform::Application& app, Game& g, GraphicsSet& pictures) {
  const platform::FileDialogOptions options = load_dialog_options(g.base);
  const auto chosen = platform::open_file_dialog(app, options);
  if (!chosen) return false;
  const auto file = platform::find_listed_file(options, *chosen);
  assert(file && "the open dialog gives only names it has found");
  const LoadResult result = load_game_for_play(g, *file, texture_loader(g.base, pictures));
  if (!result.ok) platform::message_box(app, *chosen + ":\n" + result.message, options.title);
  return result.ok;
}

}  // namespace thalvane
