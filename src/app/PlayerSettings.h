// The player's settings over one run of the game: read at start, the
// command line's window options before the file's, put to use on the game
// and the window, and a window shape the player changes during the run
// (F11, Alt+Enter) written back at its end, so that the next run opens so.
#pragma once

#include <functional>
#include <optional>

#include "app/Session.h"
#include "gui/GameSettings.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane::app {

// The settings file's, with the window's shape as the command line gives
// it where it does; session takes that shape.
GameSettings settings_for_run(SessionOptions& session, bool fullscreen_flag, std::optional<int> scale_flag);

// Puts settings to use, runs play, and writes a window shape changed
// meanwhile into the settings file.
void run_with_settings(platform::Application& app, Game& g, const GameSettings& settings,
                       const std::function<void()>& play);
// The same, play running first until it closes.
void run_with_settings(platform::Application& app, Game& g, platform::Form& first, const GameSettings& settings);

}  // namespace thalvane::app
