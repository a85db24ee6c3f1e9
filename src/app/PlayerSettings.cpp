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

// A shape the command line asked for only this once (the window as at the
// start, the file as at the start) stays out of the file; one the player
// switched to, with F11 or after the options window wrote the file, goes in.
void run_with_settings(platform::Application& app, Game& g, const GameSettings& settings,
                       const std::function<void()>& play) {
  use_game_settings(app, g, settings);
  const platform::WindowShape at_start = app.backend().window_shape();
  const platform::WindowShape in_file_at_start = window_shape_of(settings_now());
  play();
  const platform::WindowShape now = app.backend().window_shape();
  const GameSettings file = settings_now();
  const bool switched = now != at_start || window_shape_of(file) != in_file_at_start;
  if (switched && now != window_shape_of(file)) remember_window_shape(file, now);
}

void run_with_settings(platform::Application& app, Game& g, platform::Form& first, const GameSettings& settings) {
  run_with_settings(app, g, settings, [&app, &first] { app.run(first); });
}

}  // namespace thalvane::app
