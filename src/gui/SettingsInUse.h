// Putting the player's settings to use in a running game: the pacing of the
// game's pauses, the effects' loudness and the window's shape. The program
// does it at start and the options window when the player confirms.
#pragma once

#include "gui/GameSettings.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

void use_game_settings(platform::Application& app, Game& g, const GameSettings& settings);

// The window shape of settings.
platform::WindowShape window_shape_of(const GameSettings& settings);

}  // namespace thalvane
