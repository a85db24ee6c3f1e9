// Loading the graphics set, or ending the program with the reason.
#include "setup/GraphicsLoading.h"

#include <iostream>

#include "platform/ui/Dialogs.h"

namespace thalvane {

// Loads the pictures and hands the loader's error text, empty on success, straight to
// finish_game_graphics, which decides whether the program goes on.
bool load_game_graphics(platform::Application& app, Game& g, GraphicsSet& pictures, const ProgressStep& progress) {
  return finish_game_graphics(app, g, load_graphics_set(g.base, g.types, pictures, progress));
}

// The loaded mark is set before error is looked at, so a failed load carries it too.
bool finish_game_graphics(platform::Application& app, Game& g, const std::string& error) {
  g.s.graphics_loaded = 1;
  if (error.empty()) return true;
  std::cerr << "thalvane: " << error << "\n";
  platform::message_box(app, "The game's pictures cannot be loaded:\n" + error + "\nThe game ends now.");
  app.quit(1);
  return false;
}

}  // namespace thalvane
