// The settings handed to the game, the sound output and the window.
#include "gui/SettingsInUse.h"

namespace thalvane {

platform::WindowShape window_shape_of(const GameSettings& settings) {
  return {settings.window_scale, settings.fullscreen};
}

void use_game_settings(platform::Application& app, Game& g, const GameSettings& settings) {
  g.speed = settings.speed;
  app.backend().audio().set_volume(settings.sound ? settings.volume : 0);
  // Going to the same shape again would resize a window the player sized.
  platform::Backend& backend = app.backend();
  if (backend.window_shape() != window_shape_of(settings)) backend.set_window_shape(window_shape_of(settings));
}

}  // namespace thalvane
