// Reading the settings at start and keeping the window's shape at the end.
#include "app/PlayerSettings.h"

#include <iostream>
#include <sstream>

#include "gui/SettingsInUse.h"

namespace thalvane::app {

GameSettings settings_for_run(SessionOptions& session, bool fullscreen_flag, std::optional<int> scale_flag) {
  GameSettings settings = load_game_settings();
  if (fullscreen_flag) settings.fullscreen = true;
  if (scale_flag) settings.window_scale = *scale_flag;
  session.fullscreen = settings.fullscreen;
  session.scale = settings.window_scale;
  return settings;
}

namespace {

// The settings file as it is now (the options window may have rewritten
// it); its warnings were told at start.
GameSettings settings_now() {
  std::ostringstream told_already;
  return load_game_settings(platform::settings_file_path(), told_already);
}

void remember_window_shape(GameSettings settings, const platform::WindowShape& shape) {
  settings.window_scale = shape.scale;
  settings.fullscreen = shape.fullscreen;
  if (const std::string error = save_game_settings(settings); !error.empty()) {
    std::cerr << "thalvane: the window's size is not remembered: " << error << "\n";
  }
}

}  // namespace

// A shape the command line asked for only this once (now as at the start,
// the file unchanged) stays out of the file.
void run_with_settings(platform::Application& app, Game& g, platform::Form& first, const GameSettings& settings) {
  use_game_settings(app, g, settings);
  const platform::WindowShape at_start = app.backend().window_shape();
  app.run(first);
  const platform::WindowShape now = app.backend().window_shape();
  const GameSettings file = settings_now();
  const platform::WindowShape in_file = window_shape_of(file);
  if (now != in_file && (now != at_start || in_file != at_start)) remember_window_shape(file, now);
}

}  // namespace thalvane::app
