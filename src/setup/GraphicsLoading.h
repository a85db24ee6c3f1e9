// The graphics set loaded once for the run, by the loading screen or, in a
// build without it, by the main menu. Without its pictures the game cannot
// be played: a set that cannot be loaded is told to the player, naming the
// file, and the program ends.
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

// Marks the graphics as loaded and loads them, stepping progress once per
// picture set. On failure shows the reason in a message box and ends the
// program with exit status 1 (Application::quit(1)); false then.
bool load_game_graphics(platform::Application& app, Game& g, GraphicsSet& pictures, const ProgressStep& progress = {});

// The same for a load made elsewhere (GraphicsSetLoad) that ended with
// error: marks the graphics as loaded, tells a failure and ends the program.
// Whether error is empty.
bool finish_game_graphics(platform::Application& app, Game& g, const std::string& error);

}  // namespace thalvane
