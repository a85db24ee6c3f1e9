// LOAD GAME's dialog: the saved games a player has, the user's own saves
// folder and the data tree's, newest first; the chosen one read and made
// ready to be played on.
#pragma once

#include "gui/GraphicsSet.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

// Shows the load dialog and loads the chosen save for play
// (load_game_for_play), its terrain textures into pictures. A cancelled
// dialog changes nothing; a file the loader refuses is told to the player
// with the loader's message, and the game stays exactly as it was. True
// when a game was loaded.
bool load_game_dialog(platform::Application& app, Game& g, GraphicsSet& pictures);

}  // namespace thalvane
